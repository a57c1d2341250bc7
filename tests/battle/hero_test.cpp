/*
 * Covers what heroes do by themselves: attack, turn, heal, shield, pay and show their icons. With
 * the range's numbers a cat attacks once a second, reaches 3 units and does 10 damage per level,
 * so expected losses are attacks times level times bonus. Supporters get a table of their own
 * through the tuning hook. The last two tests use the real balance instead, to check that melee
 * cats reach the wall and that a broken table is reported by name.
 */
#include "balance/place.h"
#include "battle/heroes/ranged_kinds.h"
#include "battle/heroes/support_kinds.h"
#include "battle/range.h"
#include "content/battle/formations.h"
#include "core/data/cats_data.h"
#include "core/data/silver_coin_data.h"
#include "core/instances.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "grid/squad_creator.h"
#include "platform/ui/image.h"
#include "screens/adaptation/screen_manager.h"

namespace {

TEST(Hero, EveryAttackerHitsTheNearestInRangeOnceASecondForItsLevelsDamage) {
    const std::vector<std::pair<ItemType, const char*>> kinds{
        {ItemType::Archer, "archer"},     {ItemType::Axe, "swing"},    {ItemType::Dagger, "dagger"},
        {ItemType::Spear, "swing"},       {ItemType::Zeus, "zeus"},    {ItemType::Wizard, "wizard"},
        {ItemType::Shuriken, "shuriken"}, {ItemType::Sniper, "sniper"}};
    Range range;
    CardsBonusResult::AllDamage = 1.5F;
    const auto further = range.AddTarget({-1.5F, 2});
    const auto nearest = range.AddTarget({1, 1});
    for (const auto& [kind, sound] : kinds)
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE(testing::Message() << NameOf(kind) << level);
            // The enemies are shared by all 32 rounds, so health and sounds are reset before each
            // new hero.
            nearest->Health = nearest->FullHealth;
            range.audio.played.clear();
            Hero& hero = Range::AddHero(kind, level, {0, 0});
            // Attacks fall near 0, 1 and 2 s, and the remaining 0.9 s let the third shot land
            // before a fourth begins. At level 4 that is 3 * 10 * 4 * 1.5 = 180.
            range.RunFor(2.9F);
            EXPECT_EQ(Lost(nearest), 3 * Range::CatDamage * static_cast<float>(level) * 1.5F);
            EXPECT_EQ(range.audio.TimesPlayed(sound), 3);
            EXPECT_NEAR(hero._itemCDN, 1, 0.03F);
            hero.Object().Destroy();
        }
    // It is 2.5 away and so within reach, but the other one at about 1.41 is always chosen.
    EXPECT_EQ(Lost(further), 0);
}

TEST(Hero, FacesItsTargetAndOtherwiseAwayFromTheMiddle) {
    Range range;
    const SceneObject& rotator = Range::AddHero(ItemType::Axe, 1, {1, 0}).Object().Child(0);
    // About 3.2 away from the hero, just outside the reach of 3.
    const auto outOfRange = range.AddTarget({-1, 2.5F});
    range.RunFor(2);
    // The hero stands right of the middle, so a negative x scale means facing right, away from it.
    // The later target on its left turns the scale positive.
    EXPECT_LT(rotator.Scale().x, 0);
    EXPECT_EQ(Lost(outOfRange), 0);
    range.AddTarget({0, 1});
    range.RunFor(0.3F);
    EXPECT_GT(rotator.Scale().x, 0);
}

TEST(Hero, APauseStopsTheAttackAndSpeedCardsCountFromTheResume) {
    Range range;
    const auto enemy = range.AddTarget({0, 1});
    Range::AddHero(ItemType::Spear, 1, {0, 0});
    range.Step(2);
    TimeManager::Pause();
    CardsBonusResult::AttackSpeed = 1.25F;
    range.RunFor(3);
    EXPECT_EQ(Lost(enemy), 0);
    TimeManager::Resume();
    range.RunFor(8);
    // A speed of 1.25 shortens the interval to 0.8 s, which gives 10 attacks in 8 s. The 3 s spent
    // paused add none.
    EXPECT_EQ(Lost(enemy), 10 * Range::CatDamage);
}

TEST(Hero, MultishotAddsTheNextNearestTargets) {
    Range range;
    CardsBonusResult::ArcherMultishot = 1;
    const std::vector enemies{range.AddTarget({1, 2}), range.AddTarget({0, 1}), range.AddTarget({-1, 1})};
    Range::AddHero(ItemType::Archer, 1, {0, 0});
    range.RunFor(1);
    // The distances are about 2.24, 1 and 1.41, so with one extra shot the two nearest take 10
    // each and the first listed takes nothing.
    EXPECT_THAT((std::array{Lost(enemies[0]), Lost(enemies[1]), Lost(enemies[2])}),
                testing::ElementsAre(0, 10, 10));
}

void RoundSupport(Balance& balance) {
    // Amounts per level, then periods per level, then the gains per card level. The entries for
    // the levels under test stand out from their neighbours, so reading the wrong level gives a
    // different result.
    balance.heroes.heal = {{1, 20, 3, 4}, {9, 2, 9, 9}, {5}};
    balance.heroes.shield = {{1, 2, 30, 4}, {9, 9, 1, 9}, {1, 2, 4}};
    balance.heroes.gold = {{1, 2, 3, 40}, {7}};
    for (auto& kind : balance.heroes.damageUpdates) kind.updates = {3};
}

TEST(Hero, SupportersHealShieldAndPayWithoutTheirCardLevels) {
    Range range{0, RoundSupport};
    for (const ItemType kind : {ItemType::Monashka, ItemType::Shield, ItemType::Lucky})
        CatsData::LevelUpItem(kind);
    CardsBonusResult::ArmorAmount = 1.5F;
    Base::Instance->GetDamage(500);
    const float silver = SilverCoinData::Amount;

    const Hero& healer = Range::AddHero(ItemType::Monashka, 2, {0, 0});
    Range::AddHero(ItemType::Shield, 3, {0, 0});
    Range::AddHero(ItemType::Lucky, 4, {0, 0});
    range.RunFor(4.5F);
    // At level 2 the period is 2 s, so 4.5 s hold two heals of 20. The shield's period of 1 s
    // gives four rounds, 4 * 30 * 1.5 = 180.
    EXPECT_EQ(Base::Instance->Health, 500 + 2 * 20);
    EXPECT_EQ(Base::Instance->ShieldAmount, 4 * 30 * 1.5F);
    EXPECT_EQ(SilverCoinData::Amount, silver + 40);
    // Two heals are done and 0.5 s of the next 2 s have passed, a quarter.
    EXPECT_NEAR(healer._itemCD_icon->fill, 0.25F, 0.03F);
}

TEST(Hero, ShownValuesAddTheCardLevelsAndRepeatTheLastUpdate) {
    Range range{0, RoundSupport};
    const auto atCardLevel3 = [](ItemType kind) -> const SceneObject& {
        // Cards start at level 1, so two steps lead to level 3.
        CatsData::LevelUpItem(kind);
        CatsData::LevelUpItem(kind);
        return Instances::Instance->_SquadCreator->GetHeroTemplate(kind).Inert();
    };
    const auto& archer = atCardLevel3(ItemType::Archer).Get<Archer>();
    // The table holds the single gain 3, which is used again for the second step: 20 + 3 + 3 = 26.
    // The damage used in battle stays at 10.
    EXPECT_EQ(archer.GetDamage(2), 20 + 3 + 3);
    EXPECT_EQ(archer.Damage(), 10);
    const auto& shield = atCardLevel3(ItemType::Shield).Get<Shield>();
    EXPECT_EQ(shield.GetShieldAmount(3), 30 + 1 + 2);
    // Past the end of the gains 1, 2, 4 the last one repeats.
    EXPECT_EQ(shield.GetShieldUpdateAmouunt(9), 4);
    EXPECT_EQ(atCardLevel3(ItemType::Monashka).Get<Healer>().GetInitialHealAmount(), 1 + 5 + 5);
    EXPECT_EQ(atCardLevel3(ItemType::Lucky).Get<Gold>().GetGoldAmount(4), 40 + 7 + 7);
}

TEST(Hero, PutsItsIconsInTheHudForAsLongAsItLives) {
    Range range;
    const SceneObject& attacks = *Instances::Instance->_itemCDPanel;
    const SceneObject& ultimates = *Instances::Instance->_CoolDownPanel;
    // Level 3 adds attack icons but no ultimate icon, so both levels are needed to tell the two
    // panels apart.
    for (const ItemType kind : CatKinds())
        for (const int level : {3, 4}) Range::AddHero(kind, level, {0, 0});
    EXPECT_EQ(attacks.ChildCount(), 20);
    EXPECT_EQ(ultimates.ChildCount(), 8);

    for (const Hero* hero : Scenes::FindAll<Hero>()) hero->Object().Destroy();
    range.Step(2);
    EXPECT_EQ(attacks.ChildCount() + ultimates.ChildCount(), 0);
}

TEST(Formations, MeleeCatsReachEveryEnemyAtTheWallFromEveryPlace) {
    // A plain arena and not a range, because the shipped distances are what is being checked.
    const Arena arena;
    constexpr float OffspringSpread = 0.3F;
    constexpr float CloseBy = 1.5F;
    float standOff = 0;
    for (const EnemyStatsInfo& enemy : arena.balance.enemies)
        if (enemy.AttackDistance < CloseBy) standOff = std::max(standOff, enemy.AttackDistance);
    // The worst spot is the end of the spawn width, plus the 0.3 by which split-offs land beside
    // their parent.
    const Vec2 corner{ScreenManager::Instance->_enemySpawnWidth / 2 + OffspringSpread,
                      Range::WallY() + standOff};

    const SceneObject& formations = *Instances::Instance->_SquadCreator->_positions;
    ASSERT_EQ(formations.ChildCount(), LargestSquad);
    float longestReach = 0;
    for (const SceneObject* formation : formations.Children()) {
        // The squad creator's formations are ordered by size: the first has one place, the second
        // two, and so on.
        EXPECT_EQ(formation->ChildCount(), formation->SiblingIndex() + 1);
        for (const SceneObject* place : formation->Children())
            for (const float side : {-1.0F, 1.0F})
                longestReach =
                    std::max(longestReach, glm::distance(place->Position(), corner * Vec2{side, 1}));
    }
    for (const ItemType kind : {ItemType::Axe, ItemType::Spear})
        EXPECT_THAT(Instances::Instance->_SquadDataController->GetCatRange(kind),
                    testing::Each(testing::Ge(longestReach)));
}

TEST(HeroTables, ABreachNamesItsField) {
    const std::vector<std::pair<void (*)(HeroTables&), const char*>> breaches{
        {[](HeroTables& tables) { tables.heal.periods[2] = 0; }, "heroes.json: Heal.Periods[2]"},
        {[](HeroTables& tables) { tables.shield.amounts.pop_back(); }, "heroes.json: Shield.Amounts"},
        {[](HeroTables& tables) { tables.gold.updates.clear(); }, "heroes.json: Gold.Updates"},
        {[](HeroTables& tables) { tables.damageUpdates.pop_back(); }, "heroes.json: Damage"}};
    for (const auto& [spoil, field] : breaches) {
        // Each breach starts from a new copy, so an earlier one cannot cause the message.
        Balance balance = ShippedBalance();
        spoil(balance.heroes);
        EXPECT_THAT([&] { CheckBalance(balance); },
                    testing::ThrowsMessage<BalanceError>(testing::HasSubstr(field)));
    }
}

}  // namespace
