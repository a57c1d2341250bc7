#include "gallery/gallery.h"
#include "support/grid_play.h"
#include "support/hand_follower.h"

#include <fmt/core.h>

namespace {

/// So that one is ready before the first wave is over.
GameOptions WithQuickUltimates(GameOptions options) {
    options.tune = [](Balance& balance) {
        for (auto& cat : balance.cats) cat.Stats.ultCoolDwn = Vec2{6};
    };
    return options;
}

/// Walks beside a player who follows the hand.
struct TutorialWalk {
    const Photographer& photo;
    TestGame game;
    HandFollower player{game};

    TutorialWalk(const Photographer& photographer, PreferenceValues saved)
        : photo(photographer), game(WithQuickUltimates(photographer.Options(std::move(saved)))) {}

    static void Require(bool reached, const std::string& name) {
        if (!reached) throw std::runtime_error("the tour did not get to " + name);
    }

    void TakeAfter(float seconds, const std::string& name) {
        game.RunFor(seconds);
        photo.Take(game, "tutorial-" + name);
    }

    void TakeWhenShown(std::string_view path, float delay, const std::string& name) {
        Require(player.PlayUntil([path] { return TestEngine::IsShown(path); }), name);
        TakeAfter(delay, name);
    }

    /// Takes the hand at the end of its gesture, by when a spotlight has arrived too, and then copies it.
    void TakeAndFollow(const std::string& name) {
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
    TutorialWalk walk{photo, {}};
    for (const char* name : {"01-dagger", "02-shuriken", "03-shield", "04-free-reroll", "05-merge-daggers",
                             "06-merge-shurikens", "07-place-lucky"})
        walk.TakeAndFollow(name);
    walk.TakeWhenShown("LuckyCaption", 1.5F, "08-lucky");
    walk.TakeAndFollow("09-battle");
    walk.TakeWhenShown("WaveEndTip/Root", 0.6F, "10-wave-end");
    TutorialWalk::Require(walk.player.PlayToStep(11), "the grid piece");
    for (const char* name : {"11-grid-piece", "12-done", "13-wizard", "14-axe", "15-paid-reroll"})
        walk.TakeAndFollow(name);
    walk.TakeAfter(0.5F, "16-unguided");
}

void PhotographTips(const Photographer& photo) {
    for (const int level : {2, 3}) {
        TutorialWalk walk{photo,
                          VeteranSave(level, {{fmt::format("AttemptCountOfSpecificLevel{}", level), 0}})};
        GridPlay::OpenGrid(walk.game);
        walk.TakeAfter(1, fmt::format("new-cat-{}", level));
    }
    {
        TutorialWalk walk{photo, VeteranSave(2, {{"IsItemSaveComplete", 0}})};
        walk.StartWaveWith({ItemType::Archer, 4});
        walk.TakeWhenShown("SaveSlotCaption", 1.9F, "save-slot");
    }
    {
        TutorialWalk walk{photo, VeteranSave(3, {{"IsFirstTimeUltimateReadyComplete", 0}})};
        walk.StartWaveWith({ItemType::Axe, 4});
        walk.TakeWhenShown("UltimateTip/Root", 0.8F, "ultimate");
    }
    TutorialWalk walk{photo, VeteranSave(1, {{"IsGamePlayIntroComplete", 0}})};
    walk.StartWaveWith({ItemType::Archer, 1});
    walk.TakeAfter(8.5F, "intro");
}

void PhotographUnlock(const Photographer& photo, const std::string& flag, const std::string& name, int taps) {
    TutorialWalk walk{photo, VeteranSave(2, {{flag, 0}, {"ItemCardAmountAxe", 5}, {"MoneyAmount", 500.0F}})};
    walk.TakeAfter(0.2F, name + "-opening");
    TutorialWalk::Require(walk.game.RunUntil(HandFollower::IsHandShown), name);
    for (int tap = 1; tap <= taps; ++tap) walk.TakeAndFollow(fmt::format("{}-{}", name, tap));
    walk.TakeAfter(0.5F, name + "-goodbye");
}

const Tour tutorialsTour{"tutorials", [](const Photographer& photo) {
                             PhotographGuidedBattle(photo);
                             PhotographTips(photo);
                             PhotographUnlock(photo, "IsUpgradeCatsComplete", "upgrade", 3);
                             PhotographUnlock(photo, "IsCollectionComplete", "collection", 1);
                             PhotographUnlock(photo, "IsTalentTreeComplete", "talents", 3);
                         }};

}  // namespace
