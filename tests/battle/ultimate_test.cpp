/*
 * Charges level-4 heroes on an empty field, triggers their ultimates and checks damage, reach,
 * number of shots and recharging. With the range's numbers a plain attack does 40 and an ultimate
 * 80, some of them multiplied by 5, so the total lost tells how many strikes landed and of which
 * sort. Most heroes are disarmed first, which keeps plain attacks out of that total. The time to
 * recharge is 2 s, and a used ultimate does not repeat by itself unless the automatic mode is on.
 */
#include "battle/heroes/ranged_kinds.h"
#include "battle/range.h"
#include "battle/shots/missiles.h"
#include "core/data/rewarded_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"

namespace {

constexpr float PlainDamage = 4 * Range::CatDamage;
constexpr float UltimateDamage = PlainDamage * Range::UltimateFactor;

/// Stills the attack animation, so that only the ultimate does damage.
Hero& Disarmed(Hero& hero) {
    hero.Object().Child(0).Child(0).Get<Animator>().SetEnabled(false);
    return hero;
}

bool IsReady(const Hero& hero) { return hero._ultimateReadyGlow->IsActive(); }

TEST(Ultimate, WaitsForATapOnItsIconAndThenChargesAgain) {
    Range range;
    int uses = 0;
    Hero& archer = Range::AddHero(ItemType::Archer, 4, {0, 0});
    EventsManager::OnUltimateUse.Add(&archer, [&] { ++uses; });
    const SceneObject& icon = archer._coolDownIconFade->Object();

    // Neither this call nor the tap a second later may count, since the charge takes 2 s and is
    // only half done at the tap.
    archer.Use();
    range.RunFor(1);
    range.Tap(icon);
    EXPECT_NEAR(archer._coolDownIcon->fill, 0.5F, 0.05F);
    range.RunFor(5);
    EXPECT_TRUE(IsReady(archer));
    EXPECT_EQ(uses, 0);

    range.Tap(icon);
    // The first tap has emptied the charge, so the second one in a row does nothing.
    range.Tap(icon);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(IsReady(archer));
    EXPECT_EQ(CountOf<ArcherUltimate>(), 1);
    range.RunFor(3.1F);
    EXPECT_TRUE(IsReady(archer));
    EXPECT_EQ(CountOf<ArcherUltimate>(), 0);
}

TEST(Ultimate, OnAutomaticItIgnoresTapsAndWaitsForAnEnemy) {
    Range range;
    RewardedData::IsAutoUltimate = true;
    Hero& archer = range.AddChargedHero(ItemType::Archer);
    archer.Use();
    // In automatic mode the ready glow stays off although the charge is complete.
    EXPECT_FALSE(IsReady(archer));
    EXPECT_EQ(CountOf<ArcherUltimate>(), 0);
    range.AddTarget({0, 2});
    range.Step();
    EXPECT_EQ(CountOf<ArcherUltimate>(), 1);
}

TEST(Ultimate, TheFirstReadyOneAsksForItsTipOnce) {
    Range range;
    int tips = 0;
    TutorialData::SetIsFirstTimeUltimateReadyComplete(false);
    EventsManager::OnFirstTimeUltimateReady.Add(Base::Instance.Get(), [&] { ++tips; });
    Range::AddHero(ItemType::Axe, 4, {1, 0});
    // Both heroes finish charging during this one wait, so two become ready and only one tip is
    // asked for.
    range.AddChargedHero(ItemType::Archer);
    EXPECT_EQ(tips, 1);
}

TEST(Ultimate, TheGreatArrowPiercesForFiveTimesItsDamageEvenInAPause) {
    Range range;
    Hero& archer = Disarmed(range.AddChargedHero(ItemType::Archer));
    // The arrow starts from the attack point and not from the hero's middle, so the line of
    // targets is laid out at that x.
    const float x = archer.Object().Get<Archer>()._attackPoint->Position().x;
    const std::vector line{range.AddTarget({x, 2}), range.AddTarget({x, 4})};
    const auto aside = range.AddTarget({x + 2, 3});
    archer.Use();
    // The arrow is already in flight and goes on through the pause, piercing both enemies for 5 *
    // 80 = 400 each.
    TimeManager::Pause();
    range.RunFor(1.5F);
    for (const auto& enemy : line) EXPECT_EQ(Lost(enemy), 5 * UltimateDamage);
    EXPECT_EQ(Lost(aside), 0);
}

TEST(Ultimate, TheSpearStrikesEachEnemyOnceThoughItDrivesItAlong) {
    Range range{0.5F};
    Hero& spear = Disarmed(range.AddChargedHero(ItemType::Spear));
    const auto enemy = range.AddTarget({0, 1.5F});
    spear.Use();
    range.RunFor(0.6F);
    EXPECT_GT(enemy->Position().y, 1.9F);
    range.RunFor(2);
    // The spear pushes the enemy ahead of it and stays in contact, yet counts a single strike of
    // 400.
    EXPECT_EQ(Lost(enemy), 5 * UltimateDamage);
}

TEST(Ultimate, TheAxeHitsAndThrowsBackAllWithinTwo) {
    Range range{0.5F};
    Hero& axe = Disarmed(range.AddChargedHero(ItemType::Axe));
    // It walks down at 0.5, but over the 0.3 s that follow it stays further than 2 from the axe.
    const auto beyond = range.AddTarget({0, 2.2F});
    const auto within = range.AddTarget({0, 1.9F});
    axe.Use();
    range.RunFor(0.3F);
    EXPECT_EQ(Lost(within), UltimateDamage);
    EXPECT_GT(within->Position().y, 2.5F);
    EXPECT_EQ(Lost(beyond), 0);
}

TEST(Ultimate, TheDaggersKnockBackTheThreeNearest) {
    Range range{0.2F};
    Hero& dagger = Disarmed(range.AddChargedHero(ItemType::Dagger));
    // At 2.9 it is within the cat's reach of 3, so only the limit of three targets spares it. The
    // others are between 2 and 2.24 away.
    const auto fourth = range.AddTarget({0, 2.9F});
    const std::vector three{range.AddTarget({-1, 2}), range.AddTarget({0, 2}), range.AddTarget({1, 2})};
    dagger.Use();
    range.RunFor(0.8F);
    for (const auto& enemy : three) {
        EXPECT_EQ(Lost(enemy), UltimateDamage);
        EXPECT_GT(enemy->Position().y, 2);
    }
    EXPECT_EQ(Lost(fourth), 0);
}

TEST(Ultimate, TheShurikenThrowsFiveThenTenUnlessItsHeroIsGone) {
    Range range;
    Hero& ninja = range.AddChargedHero(ItemType::Shuriken);
    ninja.Use();
    TimeManager::Pause();
    range.RunFor(0.4F);
    EXPECT_EQ(CountOf<ArcherUltimate>(), 5);
    range.RunFor(0.2F);
    // The second throw of ten comes between 0.4 and 0.6 s, on a clock that the pause does not
    // stop.
    EXPECT_EQ(CountOf<ArcherUltimate>(), 15);

    TimeManager::Resume();
    // Long enough for the 15 to vanish and for a new charge, so the count below starts from zero.
    range.RunFor(3.5F);
    ninja.Use();
    range.Step(2);
    ninja.Object().Destroy();
    range.RunFor(1);
    // The five already thrown fly on without their hero, and the ten that were due are not thrown.
    EXPECT_EQ(CountOf<ArcherUltimate>(), 5);
}

TEST(Ultimate, TheSniperFiresFourHeavyShotsInItsSecond) {
    Range range;
    Hero& sniper = range.AddChargedHero(ItemType::Sniper);
    const auto enemy = range.AddTarget({0, 2});
    sniper.Use();
    range.RunFor(1.2F);
    // Not disarmed here, so this also shows that no plain shot of 40 is mixed in while the
    // ultimate lasts: 4 * 80 = 320. The following second adds one plain hit.
    EXPECT_EQ(Lost(enemy), 4 * UltimateDamage);
    range.RunFor(1);
    EXPECT_EQ(Lost(enemy), 4 * UltimateDamage + PlainDamage);
}

TEST(Ultimate, ZeusStrikesEveryoneOnceWithTheDamageOfHisFirstFrameAndNobodyAtRest) {
    Range range;
    Hero& zeus = Disarmed(range.AddChargedHero(ItemType::Zeus, {0, -1}));
    // The bonus comes after his first frame, so each strike stays at 80 and does not become 240.
    CardsBonusResult::AllDamage = 3;
    const std::vector enemies{range.AddTarget({0, -1.3F}), range.AddTarget({1, 1}), range.AddTarget({-1, 3})};
    range.RunFor(0.2F);
    // This enemy is 0.3 from him, and merely standing there must not hurt it before the ultimate
    // is used.
    EXPECT_EQ(Lost(enemies[0]), 0);
    for (const float casts : {1.0F, 2.0F}) {
        zeus.Use();
        // Covers the strike and the next charge, so the second pass can use him again and the
        // losses go from 80 to 160.
        range.RunFor(Range::UltimateCooldown + 0.1F);
        for (const auto& enemy : enemies) EXPECT_EQ(Lost(enemy), casts * UltimateDamage);
    }
}

TEST(Ultimate, TheWizardsStaysReadyAndDoesNothing) {
    Range range;
    Hero& wizard = Disarmed(range.AddChargedHero(ItemType::Wizard));
    const auto enemy = range.AddTarget({0, 1});
    wizard.Use();
    range.RunFor(1);
    // The use is not spent, so the glow remains and no new charge begins.
    EXPECT_TRUE(IsReady(wizard));
    EXPECT_EQ(Lost(enemy), 0);
}

}  // namespace
