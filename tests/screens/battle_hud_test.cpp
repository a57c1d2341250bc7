/*
 * Plays short stretches of battle and reads what the heads-up display shows as waves, experience,
 * wall health, coins and damage change. The tests drive the game through static managers, fired
 * events and simulated taps, then look at the widgets by name or through their panel. The cooldown
 * strips and the damage number are built by hand on a bare engine instead. Managers and
 * Base::Instance are shared state, so each test first creates the game or engine that they work
 * with.
 */
#include "battle/base/base.h"
#include "content/hud/damage_number.h"
#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "core/run/xp_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/hud/cooldown_containers.h"
#include "screens/hud/damage_text_ui.h"
#include "screens/hud/game_play_panel_ui.h"
#include "screens/quiet_wave.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleHud, ShowsTheWaveAndHidesTheBoostOnlyInTheVeryFirst) {
    {
        // Three waves are what makes the label read 1/3.
        QuietWave game{{.tune = [](Balance& balance) { balance.levels[0].WaveInfos.resize(3); }}};
        EXPECT_EQ(game.The<GamePlayPanelUI>()._levelText->text_1->text, "WAVE 1/3");
        EXPECT_FALSE(game.IsShown("SpeedBoost"));

        EventsManager::FireOnWaveEnd();
        EXPECT_FALSE(game.IsShown("BattleHud"));
        EventsManager::FireOnWaveStart(2);
        EXPECT_TRUE(game.IsShown("SpeedBoost"));
    }
    // The block above has already ended the first game, so this one starts from its own save and
    // shows the boost with no wave event fired.
    QuietWave game{{.saved = VeteranSave(2)}};
    EXPECT_TRUE(game.IsShown("SpeedBoost"));
}

TEST(BattleHud, ExperienceBarStaysFullDuringAnOfferAndStartsEachBattleEmpty) {
    QuietWave game;
    const auto fill = [&] { return game.The<GamePlayPanelUI>()._xpFillBar->fill; };
    // A bar and a quarter: the display stays at 1 while the offer is open, and the spare 0.25
    // appears once a card is taken.
    XpManager::Add(1.25F);
    game.Settle();
    EXPECT_EQ(fill(), 1);

    game.Tap("Card1");
    game.Settle();
    EXPECT_FLOAT_EQ(fill(), 0.25F);

    // Loading the scene again must also drop the 0.25 carried over from the last battle.
    Scenes::Load("GamePlay");
    game.Settle();
    EXPECT_EQ(fill(), 0);
}

TEST(BattleHud, HealIsOfferedBelowHalfHealthOnceABattle) {
    QuietWave game;
    const auto& hud = game.The<GamePlayPanelUI>();
    // Exactly half is not yet low enough for the offer.
    game.SetWallHealth(0.5F);
    EXPECT_FALSE(game.IsShown("BattleHud/Heal"));
    game.SetWallHealth(0.36F);
    EXPECT_EQ(hud._heal50IMG->sprite, hud._heal50);
    // The limit itself belongs to the stronger heal: 0.36 still shows the _heal50 picture, 0.35
    // shows _heal70.
    game.SetWallHealth(0.35F);
    EXPECT_EQ(hud._heal50IMG->sprite, hud._heal70);

    game.SetWallHealth(0.2F);
    game.StartAd("BattleHud/Heal");
    // An advertisement closed early heals nothing and does not use up the offer, which is watched
    // in full next.
    game.Tap("CloseAd");
    game.Settle();
    EXPECT_FLOAT_EQ(Base::Instance->GetHealthRatio(), 0.2F);

    game.WatchAd("BattleHud/Heal");
    // The stronger heal adds to what is left: 0.2 + 0.7 = 0.9.
    EXPECT_FLOAT_EQ(Base::Instance->GetHealthRatio(), 0.9F);
    EXPECT_FALSE(game.IsPaused());
    game.SetWallHealth(0.2F);
    EXPECT_FALSE(game.IsShown("BattleHud/Heal"));
}

TEST(BattleHud, HealDoesNotResumeTheBattleBehindACardOffer) {
    QuietWave game;
    game.SetWallHealth(0.2F);
    game.StartAd("BattleHud/Heal");
    // Fills the bar while the advertisement runs, so that the heal arrives with a card offer
    // waiting.
    XpManager::Add(1);
    // Asserted, because the pause below proves nothing unless the heal has arrived.
    ASSERT_TRUE(game.RunUntil([] { return Base::Instance->GetHealthRatio() > 0.5F; }));
    EXPECT_TRUE(game.IsPaused());
}

TEST(BattleHud, SilverTakesTheGoldCountersPlaceUntilTheBattleEnds) {
    TestGame game;
    MoneyData::Add(120);
    EXPECT_EQ(QuietWave::Words("GoldHolder"), "120");
    EXPECT_EQ(QuietWave::Words("SilverHolder"), "");

    EventsManager::FireOnGameStart();
    SilverCoinData::Add(7.5F);
    EXPECT_EQ(QuietWave::Words("GoldHolder"), "");
    EXPECT_EQ(QuietWave::Words("SilverHolder"), "7.5");

    EventsManager::FireOnGridMaximize();
    EXPECT_FALSE(game.IsShown("SilverHolder/Silver"));
    EventsManager::FireOnGridMinimize();
    EXPECT_TRUE(game.IsShown("SilverHolder/Silver"));
    EventsManager::FireOnWin();
    EXPECT_FALSE(game.IsShown("SilverHolder/Silver"));
}

struct StripCase {
    int icons;
    float side;
    Vec2 spacing;
};

// List the cases by rising icon count, because the strip only gains children and is never emptied
// between cases.
template <class Container> void ExpectCells(std::initializer_list<StripCase> cases) {
    TestEngine engine;
    SceneObject& strip = Scenes::NewObject("Canvas").AddChild("Strip", Rect{});
    const auto& layout = strip.Add<GridLayout>();
    strip.Add<Container>();
    engine.Step();
    for (const auto& [icons, side, spacing] : cases) {
        while (strip.ChildCount() < icons) strip.AddChild("Icon", Rect{});
        // Gives the container a frame in which to fit the cells to the new number of icons.
        engine.Step();
        EXPECT_EQ(layout.cellSize, Vec2{side}) << icons << " icons";
        EXPECT_EQ(layout.spacing, spacing) << icons << " icons";
    }
}

TEST(BattleHud, IconsShrinkAsTheStripsFill) {
    // The side does not fall steadily: 8 icons get 123, but 9 get 135 and 12 get 145.
    ExpectCells<ItemCoolDownContainerUI>({{5, 200, {50, 50}},
                                          {8, 123, {30, 30}},
                                          {9, 135, {30, 30}},
                                          {12, 145, {10, 10}},
                                          {17, 141, {10, 10}}});
    ExpectCells<CatsUltCooldownContainerUI>({{4, 200, {20, 50}}, {8, 132, {20, 50}}, {10, 111, {10, 50}}});
}

TEST(BattleHud, DamageNumberIsTruncatedAndRemovesItself) {
    TestEngine engine;
    const Ref<DamageTextUI> number = DamageNumberTemplate().Clone().Get<DamageTextUI>();
    number->Initialize(12.9F);
    EXPECT_EQ(number->_text->text, "-12");
    // The fraction is cut off, not rounded, and the minus sign stays even in front of zero.
    number->Initialize(0.4F);
    EXPECT_EQ(number->_text->text, "-0");
    // The reference turns false once the object is destroyed, which ends the wait.
    EXPECT_TRUE(engine.RunUntil([&] { return !number; }, 2));
}

}  // namespace
