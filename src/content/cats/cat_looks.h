#pragma once

#include "core/records/enums.h"
#include "platform/base/color.h"
#include "platform/render/sprite.h"

#include <span>
#include <string>
#include <string_view>

/// The levels from which a cat wears each trim.
inline constexpr int CapeLevel = 2;
inline constexpr int GoldLevel = 3;
inline constexpr int CrownLevel = 4;

/// Every part of a cat, of the keeper and of an enemy is drawn in a box of this size.
inline const Vec2 FigureBox{320, 320};
/// Where a figure's feet are in that box.
inline const Vec2 GroundPoint{160, 300};

/// How a cat handles its weapon.
enum class Strike { Swing, Recoil };

struct CatLook {
    ItemType type;
    /// As the player reads it.
    std::string_view name;
    /// Its drawings are <stem>_hat, <stem>_outfit and <stem>_weapon.
    std::string_view stem;
    Color fur;
    std::string_view marking;
    Vec2 weaponTip;
    Strike strike;

    Sprite Gear(std::string_view piece) const;
    Sprite Fur(std::string_view drawing) const { return Sprite::Named(drawing).Tinted(fur); }
    Sprite FreeArm() const;
    bool HoldsWeaponInFront() const { return type == ItemType::Shield; }
};

/// All eleven, in the order of `ItemType`.
std::span<const CatLook> CatLooks();
/// Throws for a kind that is no cat.
const CatLook& LookOf(ItemType type);
inline std::string CatName(ItemType type) { return std::string{LookOf(type).name}; }

/// Of the scarf and the cape.
Color LevelColor(int level);

/// The whole cat at rest on its shadow, 320 x 320. Levels run from 1 to 4.
Sprite CatFigure(ItemType type, int level);
/// Head, face and hat, 256 x 256. A tall hat may rise a little out of the box.
Sprite CatPortrait(ItemType type, int level);
