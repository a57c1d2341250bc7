/*
 * Gives the tutorial stages their common start, hints and ending, around one shared step counter
 * in TutorialData. Setting the counter is what hands control to another stage, which sees the new
 * value in its own frame or event handler.
 */
#include "tutorials/first_battle/guided_stage.h"

#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "core/m_utils.h"
#include "grid/item.h"
#include "platform/ui/image.h"
#include "tutorials/first_battle/drop_point.h"

void GuidedStage::OnCreate() {
    if (TutorialData::IsComplete())
        SetEnabled(false);
    else
        Listen();
}

bool GuidedStage::IsAt(GuidedStep step) { return TutorialData::TutorialStage == static_cast<int>(step); }

void GuidedStage::GoTo(GuidedStep step) { TutorialData::TutorialStage = static_cast<int>(step); }

SceneObject& GuidedStage::Table() { return *Instances::Instance->_Table; }

void GuidedStage::Light(SceneObject& button) {
    button.SetActive(true);
    M_Utils::StartFadeFocus(button.Get<Image>(), true);
}

void GuidedStage::ShowPlacing(Vec2i cell, Action then) {
    // Needs an item on the table, since the first child is taken without a check.
    const SceneObject& slot = Table().Child(0);
    _hint.Drag(slot.Child(0), DropPoint(Item::OfRoot(slot), cell), TableToGrid, std::move(then));
}

void GuidedStage::Finish(SceneObject& caption, GuidedStep next) {
    // Comes first so that no pending waiter can bring the hand back after the stage is over.
    _hint.End();
    M_Utils::StopFadeFocus();
    caption.SetActive(false);
    _complete = true;
    GoTo(next);
    SetEnabled(false);
}
