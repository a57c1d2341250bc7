/*
 * Holds what one tween needs between frames; the runner advances it and the handles alter it.
 */
#pragma once

#include "platform/timing/tween.h"

#include <cstdint>
#include <optional>
#include <variant>

struct Tween::State {
    /// Takes the eased progress.
    using Apply = std::function<void(float)>;

    Ref<const Tracked> target;
    std::optional<Liveness> owner;
    /// Reads the start value. Unset for a delayed call.
    std::function<Apply()> begin;
    // Empty until `begin` has made it.
    Apply apply;
    Action onUpdate;
    Action onComplete;
    Action onKill;

    std::variant<Ease, Curve> ease = Ease::OutQuad;
    std::uint64_t bornInFrame = 0;
    double elapsed = 0;
    float delay = 0;
    float seconds = 0;
    bool onRealTime = false;
    bool backwards = false;
    bool over = false;

    // Worked out anew on each call, so a tween whose target is gone counts as over without `Kill`
    // or its callback.
    bool IsOver() const { return over || !target || (owner && !owner->IsAlive()); }
    std::string TargetName() const;
    void Advance();
    void Kill();
};
