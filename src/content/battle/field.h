#pragma once

#include "content/kit/widgets.h"

/// The world position of a point of the column: x from its middle, y from its top.
inline Vec2 OnField(float x, float y) { return Vec2{x, Kit::Column.y / 2 - y} * Kit::ArtUnit; }

/// The world y at which the road leaves the forest, below the experience bar and in view on every screen.
inline constexpr float SpawnHeight = 3.3F;

/// The y, from the column's top, of the battlements that the enemies march on.
inline constexpr float WallLine = 1750;

/// Drawing orders. Figures sort themselves by height, from about -500 at the top to 500 at the bottom.
namespace FieldOrder {
inline constexpr int Ground = -3000;
inline constexpr int GroundEffects = -2000;
/// Over the cats that stand before it, under those that stand on it.
inline constexpr int Wall = 235;
inline constexpr int Keeper = 340;
inline constexpr int HealthBars = 1000;
inline constexpr int Shots = 1100;
inline constexpr int Effects = 1200;
inline constexpr int Weather = 2000;
}  // namespace FieldOrder
