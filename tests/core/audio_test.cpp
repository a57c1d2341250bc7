#include "battle/base/base.h"
#include "core/audio/my_toggle.h"
#include "core/audio/sound_manager.h"
#include "core/audio/sounds.h"
#include "core/data/sound_data.h"
#include "core/game_manager.h"
#include "core/staged_battle.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "screens/results/revive_panel_ui.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// The result of the search is dereferenced at once, so a source with this level must exist. The
// lookup starts from the current manager on each call and keeps no reference between checks.
AudioSource& SourceOf(VolumeLevels level) {
    return *std::ranges::find(SoundManager::Instance->sources, level, &AudioSourceUnit::VolumeLevel)
                ->AudioSource;
}

AudioSource& Music() { return SourceOf(VolumeLevels::Background); }

TEST(Audio, EverySoundHasARecipe) {
    const TestGame game;
    std::set<std::string> stems;
    // Each recipe is rendered into the build's assets under its own name. Read there, not beside this
    // file, whose path a compiler cache may have taken from another checkout.
    for (const auto& file : std::filesystem::directory_iterator{AssetDirectory() / "audio"})
        stems.insert(file.path().stem());
    // Pins the size first, since the loop below would pass on an empty list.
    ASSERT_EQ(SoundManager::Instance->units.size(), 42);
    for (const SoundUnit& unit : SoundManager::Instance->units)
        EXPECT_THAT(stems, testing::Contains(unit.Clip));
}

TEST(Audio, TheMusicFollowsTheBattleAndSurvivesTheReload) {
    StagedBattle battle{{Wave(), Wave()}};
    battle.RunFor(1.1F);
    EXPECT_EQ(Music().clip, "grid_manager_bg");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.25F);

    StagedBattle::StartWave();
    battle.RunFor(1.1F);
    EXPECT_EQ(Music().clip, "game_play_bg");
    EventsManager::FireOnGameOver();
    battle.RunFor(3);
    EXPECT_EQ(Music().Volume(), 0);

    // Keeps a handle to the manager from before the reload. Finding exactly this one afterwards
    // shows both that it survived and that the new scene added no second one.
    const Ref<SoundManager> first = SoundManager::Instance;
    TestGame::The<GameManager>().Restart();
    battle.RunFor(2.1F);
    EXPECT_THAT(Scenes::FindAll<SoundManager>(), testing::ElementsAre(first.Get()));
    EXPECT_THAT(Music().clip, testing::AnyOf("menu_bg", "menu_bg2"));
    EXPECT_FLOAT_EQ(Music().Volume(), 0.25F);
}

TEST(Audio, TheBattleMusicFollowsARevive) {
    StagedBattle battle{{Wave({Group({{EnemyType::Skeleton, 3}}, 1)}), Wave()}};
    StagedBattle::StartWave();
    battle.RunFor(4.5F);
    Base::Instance->GetDamage(1000);
    battle.RunFor(1);
    StagedBattle::The<RevivePanelUI>().Revive();
    // The revive ends the wave by itself, so one wave end is awaited, and the scene must be
    // running again before the music gets its 2.1 seconds.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.waveEnds == 1 && !Scenes::IsSuspended(); }));
    battle.RunFor(2.1F);
    EXPECT_EQ(Music().clip, "game_play_bg");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.25F);
}

TEST(Audio, ATuneAskedForWithinASecondOfAnotherReplacesIt) {
    TestGame game;
    Sounds::Play(SoundTypes::GamePlayBG, VolumeLevels::Background);
    // At 0.8 seconds the first tune has not begun to play, which is why its count stays at 0 and
    // not 1.
    game.RunFor(0.8F);
    Sounds::Play(SoundTypes::GamePlayIntroductionBG, VolumeLevels::Background);
    game.RunFor(2.1F);
    EXPECT_EQ(game.audio.TimesPlayed("game_play_bg"), 0);
    EXPECT_EQ(game.audio.TimesPlayed("game_play_introduction_bg"), 1);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5F);
}

TEST(Audio, EachSwitchMutesItsOwnSourcesAndIsRemembered) {
    // Music starts out switched off and the other switches on, so one tap on each turns the music
    // on and the rest off.
    TestGame game{{.saved = VeteranSave(1, {{"Music", 0}})}};
    EXPECT_TRUE(Music().IsMuted());
    EXPECT_FALSE(SourceOf(VolumeLevels::Medium).IsMuted());

    game.Tap("OpenSettings");
    game.RunFor(0.5F);
    for (MyToggle* toggle : Scenes::FindAll<MyToggle>()) {
        const SceneObject& knob = toggle->_toggleIMG->Object();
        game.Tap(knob.Position());
        game.RunFor(0.3F);
        // The knob must come to rest at the end that matches its new state: the on side for music,
        // the off side for the others.
        const auto& end = toggle->_toggleType == SettingsToggleType::Music ? toggle->_onPos : toggle->_offPos;
        EXPECT_LT(glm::distance(knob.Position(), end->Position()), 0.1F);
    }

    const auto expectOnlyMusic = [] {
        EXPECT_FALSE(Music().IsMuted());
        EXPECT_TRUE(SourceOf(VolumeLevels::Medium).IsMuted());
        EXPECT_TRUE(SourceOf(VolumeLevels::WinLose).IsMuted());
        EXPECT_FALSE(SoundData::Haptic());
    };
    expectOnlyMusic();
    // The same expectations are run again after a restart, so they can hold only if the switches
    // were stored.
    game.Restart();
    expectOnlyMusic();
}

}  // namespace
