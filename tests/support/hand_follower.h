#pragma once

#include "support/test_engine.h"

#include <functional>
#include <optional>

/// A player who only does what the tutorials' hand shows. Whatever else stands in the way gets the
/// obvious answer: the first card of an offer, the one button of an announcement or an advertisement.
class HandFollower {
public:
    /// In screen pixels. The two are the same for a tap.
    struct Gesture {
        Vec2 from;
        Vec2 to;
    };

    explicit HandFollower(TestEngine& game) : _game(game) {}

    static bool IsHandShown();
    static bool IsHandPressing();

    /// Watches the hand's next whole gesture, up to the moment at which it lets go. Empty when none begins
    /// in time.
    std::optional<Gesture> Watch(float seconds = 4);
    void Copy(const Gesture& gesture);
    /// Watches a gesture and copies it. False when there was none.
    bool FollowOnce(float seconds = 4);

    /// Follows the hand, and answers offers and announcements, until `goal` holds. False when the time
    /// runs out.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& goal, float seconds = 240);
    /// Plays the guided battle until its step counter reaches `step`. The guidance ends at 15.
    [[nodiscard]] bool PlayToStep(int step);

private:
    static bool IsAboutToShow();
    static const SceneObject* WaitingAnswer();

    TestEngine& _game;
};
