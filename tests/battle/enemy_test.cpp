/*
 * Follows single enemies from spawning to death: their health, walk, attack, hit effects,
 * splitting, summoning and knockback. The range gives each kind the same round numbers, 1000
 * health, 10 damage and an attack distance of 1, so differences between kinds come from their
 * behaviour. Most checks act on an enemy, run the range for a stretch of time and compare
 * positions, health or the number of objects left. Global state such as card bonuses and the pause
 * is set directly in the test.
 */
#include "battle/enemies/enemies_list.h"
#include "battle/enemies/summon_spawner.h"
#include "battle/range.h"
#include "battle/shots/projectile.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/screen_manager.h"
#include "screens/hud/damage_text_ui.h"

namespace {

float WalkedInASecond(Range& range, const Ref<Enemy>& enemy) {
    const float start = enemy->Position().y;
    range.RunFor(1);
    // Enemies walk towards lower y, so the result is positive for a walk down and negative for one
    // that was pushed up.
    return start - enemy->Position().y;
}

std::vector<Enemy*> EnemiesOf(EnemyType type) {
    auto enemies = Scenes::FindAll<Enemy>();
    std::erase_if(enemies, [type](const Enemy* enemy) { return enemy->_myType != type; });
    return enemies;
}

TEST(Enemy, HealthGrowsWithWaveLevelAndMode) {
    Range range{0, [](Balance& balance) {
                    // The tuning runs after the range has set its own numbers, so this replaces
                    // the mode factor of 1.
                    for (DifficultyModes& mode : balance.difficulty.Modes) mode.Health = 1.5F;
                }};
    Instances::Instance->_LevelManager->SpawnEnemy(EnemyType::Bat, {0, 0}, 2, 0.25F, 4, false);
    range.Step();
    // 1000 * (1 + 4 * 0.25) = 2000 after the level growth, times 2 and the mode's 1.5 gives 6000.
    EXPECT_FLOAT_EQ(Range::The<Enemy>().FullHealth, Range::EnemyHealth * (1 + 4 * 0.25F) * 2 * 1.5F);
}

TEST(Enemy, WalksStraightDownInGameTime) {
    Range range{0.5F};
    const auto enemy = range.AddTarget({1, 3});
    EXPECT_NEAR(WalkedInASecond(range, enemy), 0.5F, 0.02F);
    TimeManager::Pause();
    EXPECT_EQ(WalkedInASecond(range, enemy), 0);
    TimeManager::Resume();
    TimeManager::SpeedUp2X();
    CardsBonusResult::MonsterMoveSpeed = 0.8F;
    // Doubled speed is a factor of 1.7 in practice, and the card slows it to 0.8 of that: 0.5 *
    // 1.7 * 0.8 = 0.68 units in the second.
    EXPECT_NEAR(WalkedInASecond(range, enemy), 0.5F * 1.7F * 0.8F, 0.02F);
    EXPECT_FLOAT_EQ(enemy->Position().x, 1);
}

TEST(Enemy, EveryKindStopsAtItsDistanceHitsTheBaseAndDiesCleanly) {
    Range range{2};
    // Taken before the first enemy exists, as the measure for anything left behind at the end.
    const std::size_t emptyField = Scenes::Roots().size();
    for (const EnemyType kind : MembersOf<EnemyType>()) {
        SCOPED_TRACE(NameOf(kind));
        // It starts 1.5 above the wall and stops at 1, so it walks 0.5, a quarter of a second at
        // speed 2.
        const auto enemy = range.AddTarget({1, Range::WallY() + 1.5F}, kind);
        const float before = Base::Instance->Health;
        ASSERT_TRUE(range.RunUntil([&] { return Base::Instance->Health < before; }, 3));
        EXPECT_EQ(before - Base::Instance->Health, Range::EnemyDamage);
        EXPECT_NEAR(enemy->Position().y, Range::WallY() + 1, 0.05F);

        // Killing one enemy can bring split-offs, so the loop kills and steps until no enemy is
        // left or still to come. Otherwise they would go on hitting the base during the next
        // kind's turn.
        for (; EnemiesList::IsAnyJustCreatedEnemy(); range.Step())
            for (Enemy* left : Scenes::FindAll<Enemy>()) left->GetDamage(Range::EnemyHealth);
    }
    range.RunFor(2.5F);
    EXPECT_EQ(Scenes::Roots().size(), emptyField);
}

TEST(Enemy, PlantsAndOldGoblinsShoot) {
    for (const EnemyType kind : {EnemyType::Plant, EnemyType::OldGoblin}) {
        Range range;
        range.AddTarget({1.2F, 2}, kind)->Attack();
        // The attack only launches a shot; the base loses health when that arrives, not when it is
        // fired.
        EXPECT_EQ(Base::Instance->Health, Range::BaseHealth);
        ASSERT_TRUE(range.RunUntil([] { return CountOf<Projectile>() == 0; }, 3));
        EXPECT_EQ(Base::Instance->Health, Range::BaseHealth - Range::EnemyDamage);
    }
}

TEST(Enemy, AHitShowsTheBarANumberAndAFlash) {
    Range range;
    const auto enemy = range.AddTarget({0, 0});
    // A reference, so the later checks read the colour as it is at that moment.
    const Color& skin = enemy->_visualSpriteRendererList.front()->color;
    EXPECT_EQ(enemy->_healthBarIMG->color.a, 0);

    enemy->GetDamage(250.9F);
    EXPECT_EQ(Range::The<DamageTextUI>()._text->text, "-250");
    range.RunFor(0.09F);
    EXPECT_LT(skin.g, 0.1F);
    range.RunFor(0.2F);
    EXPECT_EQ(skin, Color{});
    EXPECT_EQ(enemy->_healthBarIMG->color.a, 1);
    // 1000 - 250.9 leaves 749.1, a fill of 0.7491, while the number shown drops the fraction.
    EXPECT_NEAR(enemy->_healthBarIMG->fill, 0.749F, 0.001F);
}

TEST(Enemy, GoesBerserkOnTheFirstHitTakenBelowHalf) {
    Range range{0.5F};
    const auto orc = range.AddTarget({0, 3}, EnemyType::Orc);
    const auto skeleton = range.AddTarget({1, 3});
    for (const auto& enemy : {orc, skeleton}) {
        // This hit leaves 400 of 1000 but does not set it off, because the enemy was above half
        // when it was struck. The next hit finds it below half and does, and only the orc then
        // doubles its speed.
        enemy->GetDamage(600);
        EXPECT_FALSE(enemy->IsBerserk);
        enemy->GetDamage(1);
    }
    EXPECT_NEAR(WalkedInASecond(range, orc), 1, 0.03F);
    EXPECT_NEAR(WalkedInASecond(range, skeleton), 0.5F, 0.02F);
}

TEST(Enemy, SplitsIntoSmallOnesThatGiveNoExperience) {
    Range range;
    const auto spider = range.AddTarget({1, 1}, EnemyType::Spider, 3);
    const auto count = static_cast<std::size_t>(spider->_divideCount);
    spider->GetDamage(3 * Range::EnemyHealth);
    // A hit on the dead parent must not split it a second time, or there would be twice as many
    // young.
    spider->GetDamage(1);
    range.Step();

    const auto young = EnemiesOf(EnemyType::MiniSpider);
    ASSERT_GT(count, 0);
    ASSERT_EQ(young.size(), count);
    for (Enemy* enemy : young) {
        EXPECT_NEAR(enemy->GetDistanceFrom({1, 1}), 0.3F, 0.001F);
        // The young take over the parent's full health, including its toughness of 3.
        EXPECT_EQ(enemy->FullHealth, 3 * Range::EnemyHealth);
        enemy->GetDamage(enemy->FullHealth);
    }
    // Only the parent's 0.01 is counted, although all the young were killed too.
    EXPECT_FLOAT_EQ(XpManager::Amount, 0.01F);
}

TEST(Enemy, ASummonerChangesKindBelowHalfHealth) {
    Range range;
    const auto boss = range.AddTarget({0, 2}, EnemyType::GrimReaperParent);
    auto& summoner = boss->Object().Get<SummonSpawner>();
    summoner._cooldown = 1;
    summoner._amount = 3;

    // Exactly half is not yet below half, so the first round, due after one second, still brings
    // the first kind. One more point of damage switches the second round.
    boss->GetDamage(Range::EnemyHealth / 2);
    range.RunFor(1.1F);
    boss->GetDamage(1);
    EXPECT_THAT(EnemiesOf(summoner.enemyType2), testing::IsEmpty());
    range.RunFor(1.1F);
    TimeManager::Pause();
    range.RunFor(2);
    // Two rounds fit into the 2.2 s that ran, three of each kind; the paused 2 s add none.
    EXPECT_EQ(EnemiesOf(summoner._enemyType).size(), 3);
    ASSERT_EQ(EnemiesOf(summoner.enemyType2).size(), 3);
    EXPECT_TRUE(EnemiesOf(summoner.enemyType2).front()->IsSummoned);
}

TEST(Enemy, AKnockbackPushesWalkersAndThoseAtTheWall) {
    Range range{0.5F};
    // With an attack distance of 1, the enemy at 3 is still walking and the one at 0.99 already
    // stands at the wall.
    for (const float height : {3.0F, 0.99F}) {
        const auto enemy = range.AddTarget({0, Range::WallY() + height});
        range.Step(3);
        const float start = enemy->Position().y;
        enemy->UltimateKnockback();
        range.RunFor(0.3F);
        // The speed eases from -22.5 times the normal one back to it: on average -6.8 times, for 0.3 s.
        EXPECT_NEAR(enemy->Position().y - start, 0.5F * 6.83F * 0.3F, 0.2F);
        // The push carries the second one to about 2 above the wall, so it has room to walk for a
        // full second before it stops again.
        EXPECT_NEAR(WalkedInASecond(range, enemy), 0.5F, 0.03F);
    }
}

TEST(Enemy, AReviveRemovesAllWithoutExperienceOrSplitting) {
    Range range;
    range.AddTarget({0, 0}, EnemyType::Golem);
    // This one is above the view, where hits do nothing, yet the revive must remove it as well.
    range.AddTarget({0, 9});
    EventsManager::FireOnRevive();
    range.Step();
    EXPECT_EQ(CountOf<Enemy>(), 0);
    EXPECT_EQ(XpManager::Amount, 0);
}

TEST(Enemy, TheWholeSpawnBandComesIntoViewOnEveryScreen) {
    Range range{1};
    for (const Vec2& screen : {Vec2{1080, 1920}, {720, 1600}, {1080, 2520}, {1536, 2048}, {1920, 1080}}) {
        range.Resize(screen);
        range.Step(3);
        // The two ends of the spawn width are the extreme cases; whatever spawns between them lies
        // nearer the middle.
        for (const float side : {-0.5F, 0.5F}) {
            const Vec2 end{ScreenManager::Instance->_enemySpawnWidth * side,
                           Instances::Instance->_LevelManager->height};
            const auto enemy = range.AddTarget(end, EnemyType::MiniBat);
            EXPECT_TRUE(range.RunUntil([&] { return enemy->IsVisable(); }, 1));
        }
    }
}

}  // namespace
