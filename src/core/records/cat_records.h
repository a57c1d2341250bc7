#pragma once

#include "core/records/enums.h"
#include "platform/base/geometry.h"
#include "platform/scene/template.h"

#include <vector>

/// The lists hold one entry per cat level, at index level - 1.
struct CatStats {
    float ultDmgMult = 0;
    /// Minimum and maximum seconds.
    Vec2 ultCoolDwn{0};
    std::vector<float> Damage{};
    /// Seconds between attacks.
    std::vector<float> AttackSpeed{};
    std::vector<float> Range{};
};

struct HeroInfo {
    ItemType Type{};
    int Level = 0;
};

struct SquadList {
    std::vector<HeroInfo> List{};
};

struct HeroProperties {
    ItemType Type{};
    ::Template Template{};
};
