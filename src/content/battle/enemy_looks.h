#pragma once

#include "core/records/enums.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <string_view>
#include <vector>

/// Decides how a part moves.
enum class Limb { Body, Head, Leg, SpiderLeg, Arm, Fist, Wing, Tail };

/// A drawing that moves as one and takes the kind's tint. Its gear moves with it and keeps its own colours.
struct EnemyPart {
    Limb limb;
    std::string_view drawing;
    Vec2 pivot;
    std::vector<std::string_view> gear{};
    std::string_view gearBehind{};
    /// Degrees clockwise, before mirroring.
    float restAngle = 0;
    bool mirrored = false;
};

enum class Gait { Walk, Heavy, Fly, Float };

struct EnemyLook {
    EnemyType type;
    float scale;
    Gait gait;
    /// Back to front.
    std::vector<EnemyPart> parts;
    Color tint{};

    /// The young of a kind have larger heads and quicker steps.
    bool IsMini() const { return scale < 0.5F; }
};

/// All 27, in the order of `EnemyType`.
const std::vector<EnemyLook>& EnemyLooks();
