/*
 * Photographs the tutorials by playing them as a player who obeys the pointing hand. TutorialWalk
 * joins a game, such a player and the camera, and throws when an expected step doesn't come, so
 * that no picture shows the wrong moment. The guided battle starts from an empty save. The other
 * tips start from a veteran's save in which the flag or count of one tutorial is set back to 0, so
 * that it is due again.
 */
#include "gallery/gallery.h"
#include "support/grid_play.h"
#include "support/hand_follower.h"

#include <fmt/core.h>

namespace {

/// So that one is ready before the first wave is over.
GameOptions WithQuickUltimates(GameOptions options) {
    // Applies to every cat, so a tip about ultimates doesn't depend on which cat is placed.
    options.tune = [](Balance& balance) {
        for (auto& cat : balance.cats) cat.Stats.ultCoolDwn = Vec2{6};
    };
    return options;
}

/// Walks beside a player who follows the hand.
struct TutorialWalk {
    const Photographer& photo;
    TestGame game;
    // Built from the game, so it has to stay declared after it: members are constructed in the
    // order of declaration.
    HandFollower player{game};

    TutorialWalk(const Photographer& photographer, PreferenceValues saved)
        : photo(photographer), game(WithQuickUltimates(photographer.Options(std::move(saved)))) {}

    // The exception ends the whole tour, including the walks that would have followed.
    static void Require(bool reached, const std::string& name) {
        if (!reached) throw std::runtime_error("the tour did not get to " + name);
    }

    void TakeAfter(float seconds, const std::string& name) {
        game.RunFor(seconds);
        photo.Take(game, "tutorial_" + name);
    }

    void TakeWhenShown(std::string_view path, float delay, const std::string& name) {
        // The player goes on following the hand until the object is shown. The delay then gives it
        // time to settle before the picture.
        Require(player.PlayUntil([path] { return TestEngine::IsShown(path); }), name);
        TakeAfter(delay, name);
    }

    /// Takes the hand at the end of its gesture, by when a spotlight has arrived too, and then copies it.
    void TakeAndFollow(const std::string& name) {
        // The gesture is watched first, photographed and only then copied, since copying it moves
        // the tutorial on to its next step.
        const auto gesture = player.Watch();
        Require(gesture.has_value(), name);
        TakeAfter(0, name);
        player.Copy(*gesture);
    }

    void StartWaveWith(HeroInfo cat) {
        GridPlay::OpenGrid(game);
        GridPlay::PutOnGrid(game, {cat});
        GridPlay::TapBattle(game);
    }
};

void PhotographGuidedBattle(const Photographer& photo) {
    // With nothing saved the game starts as for a new player, in the guided battle.
    TutorialWalk walk{photo, {}};
    for (const char* name : {"01_dagger", "02_shuriken", "03_shield", "04_free_reroll", "05_merge_daggers",
                             "06_merge_shurikens", "07_place_lucky"})
        walk.TakeAndFollow(name);
    // Steps 8 and 10 wait for a caption or a tip instead of copying a gesture, so they are taken
    // by what is on screen.
    walk.TakeWhenShown("LuckyCaption", 1.5F, "08_lucky");
    walk.TakeAndFollow("09_battle");
    walk.TakeWhenShown("WaveEndTip/Root", 0.6F, "10_wave_end");
    // Play goes on between the end of the wave and step 11, so the walk has to catch up before it
    // copies gestures again.
    TutorialWalk::Require(walk.player.PlayToStep(11), "the grid piece");
    for (const char* name : {"11_grid_piece", "12_done", "13_wizard", "14_axe", "15_paid_reroll"})
        walk.TakeAndFollow(name);
    walk.TakeAfter(0.5F, "16_unguided");
}

void PhotographTips(const Photographer& photo) {
    // Level 2 resets "AttemptCountOfSpecificLevel2" and level 3 its own key, so each game sees its
    // level as not yet tried.
    for (const int level : {2, 3}) {
        TutorialWalk walk{photo,
                          VeteranSave(level, {{fmt::format("AttemptCountOfSpecificLevel{}", level), 0}})};
        GridPlay::OpenGrid(walk.game);
        walk.TakeAfter(1, fmt::format("new_cat_{}", level));
    }
    {
        // The braces end this walk, and its game with it, before the next one is built.
        TutorialWalk walk{photo, VeteranSave(2, {{"IsItemSaveComplete", 0}})};
        walk.StartWaveWith({ItemType::Archer, 4});
        walk.TakeWhenShown("SaveSlotCaption", 1.9F, "save_slot");
    }
    {
        // The shortened cooldown is what lets the ultimate get ready while this first wave lasts.
        TutorialWalk walk{photo, VeteranSave(3, {{"IsFirstTimeUltimateReadyComplete", 0}})};
        walk.StartWaveWith({ItemType::Axe, 4});
        walk.TakeWhenShown("UltimateTip/Root", 0.8F, "ultimate");
    }
    TutorialWalk walk{photo, VeteranSave(1, {{"IsGamePlayIntroComplete", 0}})};
    walk.StartWaveWith({ItemType::Archer, 1});
    walk.TakeAfter(8.5F, "intro");
}

void PhotographUnlock(const Photographer& photo, const std::string& flag, const std::string& name, int taps) {
    // The cards and gold are there in all three unlock tours, though each resets a different flag.
    TutorialWalk walk{photo, VeteranSave(2, {{flag, 0}, {"ItemCardAmountAxe", 5}, {"MoneyAmount", 500.0F}})};
    // The opening is taken before the hand appears; only after that is there a gesture to copy.
    walk.TakeAfter(0.2F, name + "_opening");
    TutorialWalk::Require(walk.game.RunUntil(HandFollower::IsHandShown), name);
    // Each tap gets its own picture: "upgrade" with 3 taps gives upgrade_1 to upgrade_3.
    for (int tap = 1; tap <= taps; ++tap) walk.TakeAndFollow(fmt::format("{}_{}", name, tap));
    walk.TakeAfter(0.5F, name + "_goodbye");
}

const Tour tutorialsTour{"tutorials", [](const Photographer& photo) {
                             PhotographGuidedBattle(photo);
                             PhotographTips(photo);
                             PhotographUnlock(photo, "IsUpgradeCatsComplete", "upgrade", 3);
                             PhotographUnlock(photo, "IsCollectionComplete", "collection", 1);
                             PhotographUnlock(photo, "IsTalentTreeComplete", "talents", 3);
                         }};

}  // namespace
