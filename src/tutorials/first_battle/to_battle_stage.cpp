/*
 * Points at the battle button after the Lucky cat has been shown and waits for a wave to start.
 * The start of the wave, not the tap, ends the stage and restores the screen.
 */
#include "tutorials/first_battle/to_battle_stage.h"

#include "core/events_manager.h"
#include "tutorials/first_battle/grid_layout_shift.h"

void ToBattleStage::Listen() { EventsManager::OnWaveStart.Add(this, &ToBattleStage::CompleteTutorial); }

void ToBattleStage::OnFrame() {
    if (!IsAt(GuidedStep::LuckyCatSeen)) return;
    Light(*_toBattleBtn);
    _text->SetActive(true);
    GoTo(GuidedStep::BattleButton);
    ShowTutorial();
}

void ToBattleStage::ShowTutorial() {
    if (!_complete) _hint.Tap(_toBattleBtn->Child(0));
}

void ToBattleStage::CompleteTutorial(int /*level*/) {
    if (_complete) return;
    EventsManager::OnWaveStart.Remove(this, &ToBattleStage::CompleteTutorial);
    for (const Ref<SceneObject>& off : _offs) off->SetActive(true);
    _toBattleBtn->SetActive(false);
    // Relies on the positions that ItemToGridStage saved through Apply at the start of the guided
    // battle.
    GridLayoutShift::Undo(*_gridPivot, *_scrollView);
    Finish(*_text, GuidedStep::FirstWave);
}
