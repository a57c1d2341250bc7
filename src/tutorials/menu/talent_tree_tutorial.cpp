/*
 * Leads the player from the tab to the first talent, to its purchase and to a farewell press.
 * Events and button presses all arrive at `ChangeStage`, where `_stage` selects the step, and each
 * pointing step drops the subscription that brought it in. The talent, the pop-up and the button
 * come through `OnTalentreeCreated`, which must have fired before `PointAtTalent` uses them.
 */
#include "tutorials/menu/talent_tree_tutorial.h"

#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/m_utils.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

constexpr int BattlesBeforeTalents = 3;
constexpr float TalentLightDelay = 0.1F;

}  // namespace

bool TalentTreeTutorial::BeginIfDue() {
    // Side by side with the cats' tutorial, each would block the tab that the other asks for.
    if (!TutorialData::IsUpgradeCatsComplete()) return false;
    if (!TutorialData::IsCollectionComplete() || TutorialData::IsTalentTreeComplete() ||
        LevelData::AttemptComplete() < BattlesBeforeTalents)
        return false;
    EventsManager::OnTalentreeCreated.Add(this, &TalentTreeTutorial::GetTalentTreeInfo);
    ShowTalentTreeOpening();
    return true;
}

void TalentTreeTutorial::GetTalentTreeInfo(Image& firstTalent, Image& popUp, Button& btn) {
    _firstTalentImage = firstTalent;
    _popUp = popUp;
    _talentUnlockBtn = btn;
    btn.Clicked.Add(this, &TalentTreeTutorial::ChangeStage);
    // One delivery is enough: a second for the same button would subscribe `ChangeStage` twice,
    // and one press would skip a step.
    EventsManager::OnTalentreeCreated.Remove(this, &TalentTreeTutorial::GetTalentTreeInfo);
}

void TalentTreeTutorial::ShowTalentTreeOpening() {
    PlayOpening(*_fadePanel, *_boomPanel, EventsManager::OnTalentTreeUnlockedComplete, [this] {
        _blocker->SetActive(true);
        _text->SetActive(true);
        LightTab(*_talentTreeBottomBG, *_blocker4, *focuser);
        EventsManager::OnTalentTreePanelSelected.Add(this, &TalentTreeTutorial::ChangeStage);
        EventsManager::OnFirstTalentIconSelected.Add(this, &TalentTreeTutorial::ChangeStage);
        EventsManager::FireOnTalentTreeTutorialStart();
    });
}

void TalentTreeTutorial::OnFrame() {
    if (_stage == Goodbye && Input::WasPointerPressed()) ChangeStage();
}

void TalentTreeTutorial::ChangeStage() {
    // `_stage` moves on before the step runs, so a step may call `ChangeStage` itself. With an
    // inactive buy button, `PointAtTalent` starts at stage 1 and loops through 1 and 2 to 3,
    // `Goodbye`. Both skipped steps still clean up after themselves.
    switch (_stage++) {
        case Tab: PointAtTalent(); break;
        case Talent: PointAtPurchase(); break;
        case Purchase: EndPointing(); break;
        case Goodbye:
            _textToBattle->SetActive(false);
            TutorialData::SetIsTalentTreeComplete(true);
            EventsManager::FireOnTalentTreeTutorialComplete();
            SetEnabled(false);
            break;
        default: break;
    }
}

void TalentTreeTutorial::PointAtTalent() {
    EventsManager::OnTalentTreePanelSelected.Remove(this, &TalentTreeTutorial::ChangeStage);
    _complete = true;
    focuser->SetActive(false);
    _blocker->SetActive(false);
    _blocker2->SetActive(true);
    M_Utils::StopFadeFocus();
    ShowTutorial2(_firstTalentImage->Object());
    // Comes after `ShowTutorial2`, whose tap stops whatever the hint had scheduled. A later stop
    // cancels this light too, so skipping ahead does not light the talent afterwards.
    _hint.After(TalentLightDelay, [this] { M_Utils::StartFadeFocus(*_firstTalentImage, true); });

    // Whoever quit right after the purchase has no buy button left to press.
    if (!_talentUnlockBtn->Object().IsActive())
        while (_stage != Goodbye) ChangeStage();
}

void TalentTreeTutorial::PointAtPurchase() {
    EventsManager::OnFirstTalentIconSelected.Remove(this, &TalentTreeTutorial::ChangeStage);
    _complete2 = true;
    M_Utils::StartFadeFocus(*_popUp, true);
    ShowTutorial3(_talentUnlockBtn->Object());
}

void TalentTreeTutorial::EndPointing() {
    _talentUnlockBtn->Clicked.Remove(this, &TalentTreeTutorial::ChangeStage);
    _complete3 = true;
    _blocker2->SetActive(false);
    SayGoodbye();
}
