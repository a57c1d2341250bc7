/*
 * Photographs what lies over a battle: the HUD, cards, victory, defeat and dialogs. Each walk
 * starts its own game and then forces the state it wants through managers and panels, rather than
 * playing until it comes about. Most pictures go through TakeSettled, which lets animations finish
 * first. The steps within a walk share one game, so their order matters.
 */
#include "battle/base/base.h"
#include "core/events_manager.h"
#include "core/run/xp_manager.h"
#include "gallery/gallery.h"
#include "screens/dialogs/are_you_sure.h"
#include "screens/dialogs/status_panels.h"
#include "screens/dialogs/to_get_panel_ui.h"
#include "support/grid_play.h"

namespace {

// Brings a new game into a running wave: the cats have to be on the grid before the battle button
// is tapped, and then 5 seconds of fighting pass.
void StartWave(TestGame& game) {
    using enum ItemType;
    GridPlay::OpenGrid(game);
    GridPlay::PutOnGrid(game, {{Archer, 4}, {Dagger, 4}, {Shield, 2}, {Wizard, 3}, {Spear, 1}});
    GridPlay::TapBattle(game);
    game.RunFor(5);
}

void TakeSettled(const Photographer& photo, TestGame& game, const std::string& name, float seconds = 0.8F) {
    game.RunFor(seconds);
    photo.Take(game, name);
}

// Opens the panel directly, whatever button leads to it in play. It is closed again so that it
// doesn't cover the next one.
void TakeOpen(const Photographer& photo, TestGame& game, UIPanel& panel, const std::string& name) {
    panel.Open();
    TakeSettled(photo, game, name);
    panel.Close();
}

void WalkHud(const Photographer& photo) {
    GameOptions options = photo.Options(VeteranSave(2));
    // So that the rarer cards are in the picture.
    options.tune = [](Balance& balance) {
        balance.cards.Chances = {{CardCategoryType::A, 40}, {CardCategoryType::B, 80}};
    };
    TestGame game{options};
    StartWave(game);
    game.Tap("SpeedBoost");
    TakeSettled(photo, game, "speed_boost");
    game.Tap("SpeedBoostDialog/Watch");
    game.RunFor(4);
    // The damage is the whole shield plus 60% of full health. With a shield of 200 and a full
    // health of 1000 that makes 800.
    Base::Instance->GetDamage(Base::Instance->ShieldAmount + Base::Instance->FullHealth * 0.6F);
    XpManager::Add(0.3F);
    TakeSettled(photo, game, "hud");

    // This further experience brings up the card offer, whose third card is then tapped.
    XpManager::Add(1);
    TakeSettled(photo, game, "cards");
    game.Tap("Card3");
    // A shorter wait than usual, to catch the chosen card before it is gone.
    TakeSettled(photo, game, "card_chosen", 0.2F);
    game.RunFor(1);
    // Victory is announced directly, with the wave still unfinished.
    EventsManager::FireOnWin();
    TakeSettled(photo, game, "victory", 2.5F);
}

void WalkDefeat(const Photographer& photo) {
    TestGame game{photo.Options()};
    StartWave(game);
    // Far more than the base can take, so that one blow brings up the revive offer.
    Base::Instance->GetDamage(1e6F);
    TakeSettled(photo, game, "revive");
    game.Tap("ReviveOffer/NoThanks");
    TakeSettled(photo, game, "defeat", 3);
}

void WalkDialogs(const Photographer& photo) {
    TestGame game{photo.Options(VeteranSave(1, {{"Haptic", 0}}))};
    GridPlay::OpenGrid(game);
    // Tells the panel which cat to show, which the plain Open in TakeOpen can't do.
    game.The<ToGetPanelUI>().OpenPanel(ItemType::Wizard, {}, {});
    TakeOpen(photo, game, game.The<ToGetPanelUI>(), "to_get");
    TakeOpen(photo, game, game.The<AreYouSureAutoUltimate>(), "auto_ultimate");
    TakeOpen(photo, game, game.The<DataLoadingPanel>(), "data_loading");
    TakeOpen(photo, game, game.The<DataLoadFailedPanel>(), "data_load_failed");
    // Settings come last because they are left open: the question about leaving is reached through
    // their Home button.
    game.Tap("OpenSettings");
    TakeSettled(photo, game, "settings");
    game.Tap("Settings/Home");
    TakeSettled(photo, game, "leave_battle");
}

const Tour hudTour{"hud", WalkHud};
const Tour defeatTour{"defeat", WalkDefeat};
const Tour dialogsTour{"dialogs", WalkDialogs};

}  // namespace
