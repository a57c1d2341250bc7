/*
 * Fires shots and chain lightning at enemies directly, without a hero, and checks who is hit and
 * when the shot disappears. Every shot from the helper does 1 damage, so the health an enemy has
 * lost equals the number of hits it took. A reference to a shot turns false once the shot is gone,
 * which is how the tests see its end.
 */
#include "battle/range.h"
#include "battle/shots/lightning.h"
#include "battle/shots/projectile.h"
#include "content/battle/shot_templates.h"
#include "core/run/time_manager.h"

namespace {

Ref<Projectile> Fire(const Template& shot, Vec2 from, const Ref<Enemy>& target) {
    auto& projectile = shot.CloneAt(from).Get<Projectile>();
    projectile.Initialize(*target, 1, 1, false, 0);
    return projectile;
}

TEST(Shot, ReachesAWalkingTargetFromAnySideAtAnyFrameRate) {
    Range range{0.6F};
    for (const float frameTime : {1.0F / 60, 1.0F / 30, 0.1F})
        for (const Template& shot : {ArrowShot(), ShurikenShot(), BoltShot(), TracerShot(), GoldenDagger()}) {
            range.frameTime = frameTime;
            const auto enemy = range.AddTarget({0, 2});
            // Fired from the target's own centre, where there is no direction to fly in. With the
            // 24 shots around it, one for each 15 degrees, that makes 25 hits.
            Fire(shot, enemy->CenerPoint(), enemy);
            for (int degrees = 0; degrees < 360; degrees += 15)
                Fire(shot, enemy->CenerPoint() + DirectionAt(static_cast<float>(degrees)) * 3.0F, enemy);
            range.RunFor(1.5F);
            EXPECT_EQ(Lost(enemy), 25) << "at " << frameTime << " s a frame";
            // Clears the field, so that the next round's shots have no other enemy to meet.
            enemy->GetDamage(Range::EnemyHealth);
        }
}

TEST(Shot, APauseRemovesIt) {
    Range range;
    const auto enemy = range.AddTarget({0, 3});
    const auto arrow = Fire(ArrowShot(), {0, -2}, enemy);
    range.Step(5);
    TimeManager::Pause();
    range.Step();
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST(Shot, OutlivesItsTargetOnlyWhileOthersRemain) {
    // With no frame of flight the shot has no speed of its own yet, and must not hang in the air.
    for (const int framesOfFlight : {0, 5}) {
        Range range;
        const auto first = range.AddTarget({0, 1});
        // It stands on the line the arrow is flying along, so a shot that outlives its first
        // target runs into it.
        const auto behind = range.AddTarget({0, 3});
        const auto arrow = Fire(ArrowShot(), {0, -2}, first);
        range.Step(framesOfFlight);
        first->GetDamage(Range::EnemyHealth);
        first->Object().DestroyNow();
        ASSERT_TRUE(range.RunUntil([&] { return !arrow; }, 2));
        EXPECT_EQ(Lost(behind), 1);

        const auto last = Fire(ArrowShot(), {0, -2}, behind);
        // Now nobody else is left, and the arrow must go within one frame.
        behind->GetDamage(Range::EnemyHealth);
        range.Step();
        EXPECT_FALSE(last);
    }
}

TEST(Shot, OnlyAnAreaShotHitsTheNeighbours) {
    Range range;
    const auto target = range.AddTarget({0, 2});
    const auto neighbour = range.AddTarget({0.3F, 2.1F});
    const auto outside = range.AddTarget({1.5F, 2});
    Fire(ArrowShot(), {0, 0}, target);
    Fire(BoltShot(), {0, 0}, target);
    range.RunFor(1);
    // The arrow adds 1 to the target alone. The bolt adds 1 to the target and to the neighbour
    // about 0.32 away, but not to the one at 1.5.
    EXPECT_THAT((std::array{Lost(target), Lost(neighbour), Lost(outside)}), testing::ElementsAre(2, 1, 0));
}

TEST(Lightning, StrikesThreeDifferentEnemiesThreeTenthsApart) {
    Range range;
    const std::vector row{range.AddTarget({-1.5F, 1}), range.AddTarget({-0.5F, 1}),
                          range.AddTarget({0.6F, 1}), range.AddTarget({1.5F, 1})};
    const auto losses = [&] { return std::array{Lost(row[0]), Lost(row[1]), Lost(row[2]), Lost(row[3])}; };
    // Damage 7 and two jumps, so three strikes at most. The fourth enemy is only 0.9 from the
    // third and is spared by that count, not by distance.
    ChainLightning().CloneAt({0, -1}).Get<ZeusProjectile>().Initialize(*row[0], 7, 2);
    range.RunFor(0.25F);
    EXPECT_THAT(losses(), testing::ElementsAre(7, 0, 0, 0));
    range.RunFor(0.3F);
    // From the second enemy the first is 1.0 away and the third 1.1, so the next jump must pass
    // over the nearer one that was already struck.
    EXPECT_THAT(losses(), testing::ElementsAre(7, 7, 0, 0));
    range.RunFor(0.45F);
    EXPECT_THAT(losses(), testing::ElementsAre(7, 7, 7, 0));
    EXPECT_EQ(CountOf<ZeusProjectile>(), 0);
}

TEST(Lightning, EndsWhenNobodyIsWithinAJump) {
    Range range;
    const auto target = range.AddTarget({0, 1});
    // 1.3 is too far for a jump, while the 1.1 in the test above is not. One jump remains unused
    // and the lightning ends early.
    const auto tooFar = range.AddTarget({1.3F, 1});
    ChainLightning().CloneAt({0, -1}).Get<ZeusProjectile>().Initialize(*target, 7, 1);
    range.RunFor(0.35F);
    EXPECT_EQ(CountOf<ZeusProjectile>(), 0);
    EXPECT_EQ(Lost(target) + Lost(tooFar), 7);
}

}  // namespace
