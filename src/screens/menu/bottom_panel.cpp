/*
 * Switches the tabs of the menu: an opener clears the old highlight, lights its own and raises the
 * event that the screens follow. Whether collection and talents are locked is worked out from
 * progress and kept in two flags, which their openers consult. The alert marks depend on the open
 * tab as well as on the data, so they are decided again as tabs change. Apart from this, the bar
 * slides between two markers as a banner appears or goes.
 */
#include "screens/menu/bottom_panel.h"

#include "core/audio/sounds.h"
#include "core/data/cats_data.h"
#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "services/google_ad_mob_manager.h"

namespace {

constexpr int BattlesFinishedForCollection = 2;
constexpr int BattlesStartedForTalents = 3;
constexpr float SlideSeconds = 0.3F;
/// A banner asked for at launch may not exist yet when the bar first looks.
constexpr float BannerRecheckSeconds = 1.5F;

void Click() { Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium); }

}  // namespace

void BottomPanel::OnCreate() {
    instance = this;
    EventsManager::OnGameStart.Add(this, &BottomPanel::Close);
}

void BottomPanel::OnFirstFrame() {
    // CatsPanelUI and MainMenuUI start following the tab events in OnCreate, so the first of these
    // events waits for the first frame.
    OpenMainMenuPanel();
    CheckCatsAlertIcon();
    UpdateCollectionState();
    UpdateTalentTreeState();
    UpdateBanner();
    Tween::After(*this, BannerRecheckSeconds, [this] { UpdateBanner(); });
}

void BottomPanel::OpenMainMenuPanel() {
    ClearHighlights();
    _battleSelectedBG->SetActive(true);
    Click();
    EventsManager::FireOnMainMenuSelected();
}

// No click here: the cat page closes on this event and makes it.
void BottomPanel::OpenCatsPanel() {
    ClearHighlights();
    _catsSelectedBG->SetActive(true);
    // Must come after ClearHighlights, which resets it, and before the check below, which hides
    // the mark while this tab is open.
    IsCatsPanel = true;
    EventsManager::FireOnCatsPanelSelected();
    CheckCatsAlertIcon();
}

void BottomPanel::OpenShopPanel() {
    // Reads the tutorial's progress directly, so unlike the talents and the collection this tab
    // needs no update call to unlock.
    if (!TutorialData::IsUpgradeCatsComplete()) return;
    ClearHighlights();
    Click();
    EventsManager::FireOnShopPanelSelected();
    if (_shopSelectBG) _shopSelectBG->SetActive(true);
}

void BottomPanel::OpenTalentPanel() {
    // The flag is only as fresh as the last UpdateTalentTreeState; progress made since then does
    // not open the tab.
    if (_talentTreeDisabled) return;
    ClearHighlights();
    _talentTreeSelectBG->SetActive(true);
    Click();
    EventsManager::FireOnTalentTreePanelSelected();
}

void BottomPanel::OpenCollectionPanel() {
    if (_collectionDisabled) return;
    ClearHighlights();
    _collectionSelectBG->SetActive(true);
    IsCollectionPanel = true;
    Click();
    EventsManager::FireOnCollectionPanelSelected();
    CheckCollectionAlertIcon();
}

// Closing the cats and the collection also resets their open flags and may bring their alert marks
// back, so an opener has to set its own flag after this call.
void BottomPanel::ClearHighlights() {
    CloseMainMenu();
    CloseCatPanel();
    CloseShopPanel();
    CloseTalentPanel();
    CloseCollectionPanel();
}

void BottomPanel::CloseMainMenu() { _battleSelectedBG->SetActive(false); }

void BottomPanel::CloseCatPanel() {
    _catsSelectedBG->SetActive(false);
    IsCatsPanel = false;
    CheckCatsAlertIcon();
}

void BottomPanel::CloseShopPanel() {
    if (_shopSelectBG) _shopSelectBG->SetActive(false);
}

void BottomPanel::CloseTalentPanel() { _talentTreeSelectBG->SetActive(false); }

void BottomPanel::CloseCollectionPanel() {
    _collectionSelectBG->SetActive(false);
    IsCollectionPanel = false;
    CheckCollectionAlertIcon();
}

void BottomPanel::CheckCatsAlertIcon() {
    // The mark shows only from another tab, after the upgrade tutorial, and while some cat can be
    // upgraded.
    _catsAlertIcon->SetActive(!IsCatsPanel && TutorialData::IsUpgradeCatsComplete() &&
                              CatsData::AnyCatToUpgrade());
}

void BottomPanel::CheckCollectionAlertIcon() {
    _collectionAlertIcon->SetActive(!IsCollectionPanel && !_collectionDisabled &&
                                    CatsData::IsAnyGiftToCollect());
}

void BottomPanel::UpdateCollectionState() {
    // Both conditions have to be met: with one battle finished 1 < 2 keeps the lock, and with two
    // the tutorial alone decides.
    _collectionDisabled =
        LevelData::AttemptComplete() < BattlesFinishedForCollection || !TutorialData::IsUpgradeCatsComplete();
    _collectionIcon->SetActive(!_collectionDisabled);
    _lockCollectionIcon->SetActive(_collectionDisabled);
    // The gift's mark reads the lock, so it is decided again with it: a locked tab never wears it.
    CheckCollectionAlertIcon();
}

void BottomPanel::UpdateTalentTreeState() {
    // This gate counts battles started, where the collection counts battles finished, and it waits
    // for the collection's tutorial rather than the one for upgrades.
    _talentTreeDisabled =
        LevelData::AttemptCount() < BattlesStartedForTalents || !TutorialData::IsCollectionComplete();
    _talentTreeIcon->SetActive(!_talentTreeDisabled);
    _lockTalentTreeIcon->SetActive(_talentTreeDisabled);
}

void BottomPanel::UpdateBanner() {
    const auto& ads = GoogleAdMobManager::googleAdMobManager;
    // Without an ad manager the bar stays where it is.
    if (!ads) return;
    if (ads->_bannerView)
        BannerUp();
    else
        BannerDown();
}

void BottomPanel::BannerUp() { SlideTo(*bottomBarUp); }

void BottomPanel::BannerDown() { SlideTo(*bottomBarDown); }

// In the parent's units rather than pixels, so that resizing the window mid-slide cannot strand the bar.
void BottomPanel::SlideTo(const SceneObject& marker) {
    // The marker may hang under another parent, so its world position is turned into the local
    // space of the bar's parent, which is what MoveLocal works in.
    const Vec2 goal = bottomBar->Parent()->ToWorld().Inverse()(marker.Position());
    Tween::MoveLocal(*bottomBar, goal, SlideSeconds);
}
