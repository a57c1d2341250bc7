#pragma once

#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "support/grid_play.h"
#include "support/hand_follower.h"
#include "support/test_game.h"
#include "tutorials/kit/tutorial_hand.h"

#include <gmock/gmock.h>

/// The real game, by default on a fresh store, with a player who follows the hand.
class TutorialGame : public TestGame {
public:
    explicit TutorialGame(const GameOptions& options = {.saved = {}}) : TestGame(options) {}

    HandFollower player{*this};

    static int GuideStep() { return TutorialData::TutorialStage; }
    static bool CanTap(std::string_view path) { return CanReach(Find(path)); }
    static SceneObject& Hand() { return Instances::Instance->_TutorialHand->Object(); }

    /// Whether the spotlight is on, and has come to rest on `target`.
    static bool IsLit(const SceneObject& target) {
        const Box light = Find("Spotlight").WorldBox();
        return IsShown("Spotlight") && glm::distance(light.min, target.WorldBox().min) < 1 &&
               glm::distance(light.max, target.WorldBox().max) < 1;
    }

    /// Whether the hand's next gesture is a tap on `path`, with nothing in the way.
    bool PointsAt(std::string_view path) {
        const auto gesture = player.Watch(10);
        if (!gesture || gesture->from != gesture->to) return false;
        const auto hits = UiObjectsAt(gesture->to);
        return !hits.empty() && hits.front()->IsWithin(Find(path));
    }

    bool StaysUnguided() {
        return !RunUntil([] { return HandFollower::IsHandShown() || IsShown("Spotlight"); }, 8);
    }

    void StartWaveWith(HeroInfo cat) {
        GridPlay::OpenGrid(*this);
        GridPlay::PutOnGrid(*this, {cat});
        GridPlay::TapBattle(*this);
    }
};
