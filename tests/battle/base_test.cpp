/*
 * Puts the base through hits, shields, heals, revives and wave events in a small arena, then reads
 * back its health, labels, sounds and particles. The fixture builds a new arena for each test and
 * gives the base a talent object that the test also holds, so a talent can change in mid-battle.
 * Time advances by running the range, and waits just short of and just past a limit pin down the
 * timed rules.
 */
#include "battle/range.h"
#include "core/events_manager.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/text_with_underlay.h"
#include "skill_tree/skill_tree_stats.h"

namespace {

struct BaseTest : testing::Test {
    Range range;
    // Members are initialised in order of declaration, so the range above is already built when
    // this reference is taken.
    Base& base = *Base::Instance;
    std::shared_ptr<Core::SkillTree::SkillTreeStats> talents =
        std::make_shared<Core::SkillTree::SkillTreeStats>();

    BaseTest() { base._talentTreeStats = talents; }
};

TEST_F(BaseTest, TheShieldTakesHitsFirstAndLastsOneWave) {
    base.AddShield(30);
    base.GetDamage(30);
    EXPECT_EQ(base.Health, 1000);
    base.AddShield(30);
    // The shield absorbs 30 of the 80.5 and 50.5 reaches the health, leaving 949.5, which the
    // label cuts to 949 instead of rounding up.
    base.GetDamage(80.5F);
    EXPECT_EQ(base.Health, 949.5F);
    EXPECT_EQ(base._textWithUnderlayHealth->text_1->text, "949");

    base.AddShield(1500);
    range.RunFor(0.25F);
    EXPECT_EQ(base._textWithUnderlayShield->text_1->text, "1500");
    EXPECT_FLOAT_EQ(base._fillbarHP->fill, 0.9495F);
    EventsManager::FireOnWaveStart(2);
    EXPECT_EQ(base.ShieldAmount, 0);
}

TEST_F(BaseTest, FallsOnceAndOnlyAReviveRaisesIt) {
    int falls = 0;
    EventsManager::OnBaseDestroyed.Add(&base, [&] { ++falls; });
    base.GetDamage(1005);
    base.AddHealth(50, true);
    base.GetDamage(100);
    EXPECT_EQ(falls, 1);
    // The health itself is not clamped at zero (1000 - 1005 = -5), and neither the heal nor the
    // second hit moves it.
    EXPECT_EQ(base.Health, -5);
    EXPECT_EQ(base._textWithUnderlayHealth->text_1->text, "0");
    base.Revive();
    EXPECT_EQ(base.Health, 1000);
}

TEST_F(BaseTest, IsInvulnerableForThreeSecondsOfGameTimeAfterARevive) {
    base.Revive();
    range.RunFor(2.9F);
    TimeManager::Pause();
    range.RunFor(1);
    // Only 2.9 s of game time have passed, since the paused second does not count. The hit still
    // sounds but takes nothing.
    base.GetDamage(10);
    EXPECT_EQ(base.Health, 1000);
    EXPECT_EQ(range.audio.TimesPlayed("base_get_damage"), 1);
    TimeManager::Resume();
    range.RunFor(0.2F);
    base.GetDamage(10);
    EXPECT_EQ(base.Health, 990);
}

TEST_F(BaseTest, TheRewardedHealIsLargerWhenDireAndGuardsForTwoSeconds) {
    // The heal is 700 from 350 down and 500 from 360 up, capped at 1000: 200 + 700 = 900, but 350
    // + 700 stops at 1000.
    for (const auto& [before, after] : {std::pair{200, 900}, {350, 1000}, {360, 860}, {800, 1000}}) {
        base.Health = static_cast<float>(before);
        base.Heal50();
        EXPECT_FLOAT_EQ(base.Health, static_cast<float>(after));
    }
    range.RunFor(1.9F);
    base.GetDamage(10);
    range.RunFor(0.2F);
    base.GetDamage(1);
    EXPECT_EQ(base.Health, 999);
}

TEST_F(BaseTest, AHealShowsAndSoundsOnlyWhenAskedAndSomethingIsMissing) {
    base.AddHealth(50, true);
    talents->HpRecovery = 4;
    base.GetDamage(100);
    ASSERT_TRUE(range.RunUntil([&] { return base.Health == 904; }, 1.1F));
    EXPECT_EQ(range.audio.TimesPlayed("heal"), 0);
    EXPECT_FALSE(base._healParticle->IsPlaying());

    base.AddHealth(50, true);
    EXPECT_EQ(range.audio.TimesPlayed("heal"), 1);
    EXPECT_TRUE(base._healParticle->IsPlaying());
    base.Heal50();
    EXPECT_EQ(range.audio.TimesPlayed("heal"), 2);
}

TEST_F(BaseTest, RegeneratesEachSecondUpToFull) {
    talents->HpRecovery = 4;
    base.GetDamage(10);
    ASSERT_TRUE(range.RunUntil([&] { return base.Health == 994; }, 1.1F));
    range.RunFor(0.9F);
    EXPECT_EQ(base.Health, 994);
    // The next two ticks give 998 and then 1002, which is cut to the maximum of 1000.
    range.RunFor(3);
    EXPECT_EQ(base.Health, 1000);
}

TEST_F(BaseTest, TakesInLateHealthTalentsOnceAndKeepsCardsThroughWavesAndRevives) {
    talents->MaxHp = 200;
    EventsManager::FireOnGameStart();
    EXPECT_EQ(base.Health, 1200);

    base.GetDamage(600);
    CardsBonusResult::MaxHp = 1.5F;
    base.AddMaxHp();
    EventsManager::FireOnWaveStart(2);
    range.Step(2);
    // Raising the maximum from 1200 to 1800 keeps the filled share: 600 of 1200 becomes 900 of
    // 1800. The wave start must not add the 200 again.
    EXPECT_EQ(base.Health, 900);
    base.Revive();
    EXPECT_EQ(base.Health, 1800);
}

}  // namespace
