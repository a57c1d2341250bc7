#pragma once

#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"

#include <vector>

/// When a drag hint does what, in seconds from the moment at which the hand appears.
struct DragTiming {
    /// Before the hand appears.
    float lead;
    float press;
    float move;
    float release;
    float hide;
    float end;
};

inline constexpr DragTiming TableToGrid{0.2F, 0.4F, 0.7F, 1.5F, 1.8F, 2};
inline constexpr DragTiming MergePair{0, 0.3F, 0.7F, 1.6F, 1.9F, 2.2F};
inline constexpr DragTiming GridPiece{0.3F, 0.4F, 0.6F, 1.5F, 1.8F, 2.2F};

/// One tutorial's use of the hand. It shows one gesture at a time: a new one stops all that went before.
/// None of it follows game time, so hints run while the battle is paused.
class Hint {
public:
    explicit Hint(Behaviour& owner) : _owner(owner) {}

    /// Taps `target` over and over.
    void Tap(SceneObject& target);
    /// Drags once, from `source` to a screen point, and then calls `then`.
    void Drag(SceneObject& source, Vec2 destination, const DragTiming& timing, Action then = {});

    // What is scheduled through these two stops with the hint.
    void After(float seconds, Action action);
    void Run(Sequence waiter);

    bool IsRunning() const;
    /// Leaves the hand as it stands.
    void Stop();
    /// Stops and shrinks the hand. Returns the shrinking, which nothing interrupts.
    Tween End();
    /// Ends, and then switches the hand off.
    void PutHandAway();
    static void HideHandAtOnce();

private:
    void Appear(Vec2 position);
    void Keep(Tween tween) { _tweens.push_back(std::move(tween)); }

    Behaviour& _owner;
    std::vector<Tween> _tweens;
    std::vector<SequenceHandle> _waiters;
};
