/*
 * Reads the tutorial hand from the live scene and repeats its gestures with the pointer. Watch
 * turns the hand's sprite and position into a start and an end point, Copy performs them, and
 * PlayUntil alternates between the two while it clears whatever else waits for an answer.
 */
#include "support/hand_follower.h"

#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "platform/timing/clock.h"
#include "support/grid_play.h"
#include "tutorials/kit/tutorial_hand.h"

namespace {

/// Longer than any gesture.
constexpr float GestureSeconds = 2.5F;
/// Longer than the hand takes to shrink, and the table to close its ranks.
constexpr float BreathSeconds = 0.25F;
/// How often the follower looks round for an offer while there is no hand.
constexpr float GlanceSeconds = 0.1F;

const TutorialHand& TheHand() { return *Instances::Instance->_TutorialHand; }

}  // namespace

bool HandFollower::IsHandShown() {
    // A hand that is still growing or shrinking counts as hidden below half size.
    return TheHand().Object().IsShown() && TheHand().Object().Scale().x > 0.5F;
}

bool HandFollower::IsHandPressing() {
    return IsHandShown() && TheHand()._myImage->sprite == TheHand()._clicked;
}

bool HandFollower::IsAboutToShow() { return IsHandShown() && !IsHandPressing(); }

std::optional<HandFollower::Gesture> HandFollower::Watch(float seconds) {
    // Waiting for a raised hand first skips a gesture already under way, so its start is not read
    // in mid-drag. Both waits get the full `seconds`.
    if (!_game.RunUntil(IsAboutToShow, seconds) || !_game.RunUntil(IsHandPressing, seconds))
        return std::nullopt;
    const Vec2 from = TheHand().Object().Position();
    // A hand that vanishes while pressed also ends this wait, hence the second check.
    if (!_game.RunUntil([] { return !IsHandPressing(); }, GestureSeconds) || !IsHandShown())
        return std::nullopt;
    return Gesture{from, TheHand().Object().Position()};
}

void HandFollower::Copy(const Gesture& gesture) {
    if (gesture.from == gesture.to) {
        _game.Tap(gesture.from);
    } else {
        _game.Press(gesture.from);
        _game.RunFor(GlanceSeconds);
        _game.GlideTo(gesture.to);
        _game.RunFor(BreathSeconds);
        _game.Release();
    }
    _game.RunFor(BreathSeconds);
}

bool HandFollower::FollowOnce(float seconds) {
    const std::optional<Gesture> gesture = Watch(seconds);
    if (gesture) Copy(*gesture);
    return gesture.has_value();
}

const SceneObject* HandFollower::WaitingAnswer() {
    // While scenes are suspended, the close button is the one answer considered.
    if (Scenes::IsSuspended()) {
        const SceneObject& close = TestEngine::Find("CloseAd");
        return TestEngine::CanReach(close) ? &close : nullptr;
    }
    for (const char* path : {"WaveEndTip/Okay", "NewCatTip/Okay", "OffersBand/Card1"})
        if (const SceneObject& answer = TestEngine::Find(path); TestEngine::CanReach(answer)) return &answer;
    return nullptr;
}

bool HandFollower::PlayUntil(const std::function<bool()>& goal, float seconds) {
    const double deadline = Clock::Uptime() + seconds;
    // RunUntil also succeeds for a waiting hand, so the goal is tested once more. The deadline is
    // checked between rounds, and a gesture may overrun it.
    while (!_game.RunUntil([&goal] { return goal() || IsAboutToShow(); }, GlanceSeconds) || !goal()) {
        if (Clock::Uptime() > deadline) return false;
        if (const SceneObject* answer = WaitingAnswer())
            _game.Tap(*answer);
        else if (IsAboutToShow())
            FollowOnce(GestureSeconds);
    }
    return true;
}

bool HandFollower::PlayToStep(int step) {
    return PlayUntil([step] { return TutorialData::TutorialStage >= step; });
}
