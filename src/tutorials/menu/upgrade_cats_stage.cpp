/*
 * Plays the shop's opening and then the upgrade's, and points in turn at the cats' tab, a card and
 * the upgrade button. `ChangeStage` receives the signal of each step, and `_stage` says which step
 * it ends. Each pointing step removes its own signal and changes the blocker. The last press
 * stores the completion.
 */
#include "tutorials/menu/upgrade_cats_stage.h"

#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/m_utils.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

bool UpgradeCatsStage::BeginIfDue() {
    if (TutorialData::IsUpgradeCatsComplete() || !TutorialData::IsComplete()) return false;
    // At 0 the game start is fired in place of the tutorial, and the `false` has `TestGate`
    // disable this behaviour.
    if (LevelData::AttemptComplete() <= 0) {
        EventsManager::FireOnGameStart();
        return false;
    }
    // Stays up through both openings, until `LightTab` takes it down.
    _blocker->SetActive(true);
    ShowShopOpening();
    return true;
}

void UpgradeCatsStage::ShowShopOpening() {
    PlayOpening(*_shopFadePanel, *_shopBoomPanel, EventsManager::OnShopUnlockedComplete,
                [this] { ShowUpgradeOpening(); });
}

void UpgradeCatsStage::ShowUpgradeOpening() {
    PlayOpening(*_upgradeFadePanel, *_upgradeBoomPanel, EventsManager::OnUpgradeUnlockedComplete,
                [this] { PointAtTab(); });
}

void UpgradeCatsStage::PointAtTab() {
    // Already up when `LightTab` drops `_blocker` a second later, so the change leaves no gap
    // between the two.
    _blocker1->SetActive(true);
    LightTab(*_catsBottomBG, *_blocker, *_catUpgradeFocuser);
    EventsManager::OnCatsPanelSelected.Add(this, &UpgradeCatsStage::ChangeStage);
    _catBTN->Clicked.Add(this, &UpgradeCatsStage::ChangeStage);
    EventsManager::OnCatUpgrade.Add(this, &UpgradeCatsStage::ChangeStage);
    // A player who cannot afford the upgrade must not be held behind the blocker for good.
    _upgradeBTN->Object().Get<Button>().Clicked.Add(this, [this] {
        // One press may both upgrade and click. If `OnCatUpgrade` comes first, the stage is
        // already `Goodbye` and the check ignores the click. If the click comes first,
        // `EndPointing` has removed the other handler.
        if (_stage == Upgrade) ChangeStage();
    });
}

void UpgradeCatsStage::OnFrame() {
    if (_stage == Goodbye && Input::WasPointerPressed()) ChangeStage();
}

void UpgradeCatsStage::ChangeStage() {
    switch (_stage++) {
        case Tab: PointAtCard(); break;
        case CatCard: PointAtUpgrade(); break;
        case Upgrade: EndPointing(); break;
        case Goodbye:
            _textToBattle->SetActive(false);
            TutorialData::SetIsUpgradeCatsComplete(true);
            SetEnabled(false);
            break;
        default: break;
    }
}

void UpgradeCatsStage::PointAtCard() {
    EventsManager::OnCatsPanelSelected.Remove(this, &UpgradeCatsStage::ChangeStage);
    _complete = true;
    _text->SetActive(true);
    _catUpgradeFocuser->SetActive(false);
    _blocker1->SetActive(false);
    _blocker2->SetActive(true);
    // Placed at run time, so it follows the card wherever that stands.
    _blocker2->SetPosition(_upgradeCats->Object().Position());
    M_Utils::StartFadeFocus(*_upgradeCats, true);
    ShowTutorial2(_upgradeCats->Object());
}

void UpgradeCatsStage::PointAtUpgrade() {
    _catBTN->Clicked.Remove(this, &UpgradeCatsStage::ChangeStage);
    _complete2 = true;
    _text->SetActive(false);
    _blocker2->SetActive(false);
    _blocker3->SetActive(true);
    M_Utils::StartFadeFocus(*_upgradeBTN, true);
    ShowTutorial3(_upgradeBTN->Object());
}

void UpgradeCatsStage::EndPointing() {
    EventsManager::OnCatUpgrade.Remove(this, &UpgradeCatsStage::ChangeStage);
    _complete3 = true;
    _blocker3->SetActive(false);
    SayGoodbye();
}
