/*
 * Holds the shared colours as inline constants, usable from any file that includes them without a
 * source file behind them.
 */
#pragma once

#include "platform/base/color.h"

#include <array>

namespace Palette {

// Color's own default, so an omitted colour, as in Heading, gives the same value.
inline constexpr Color White{};
inline constexpr Color Ink = Color::Hex(0x33203A);
inline constexpr Color Paper = Color::Hex(0xFFF3D9);
inline constexpr Color Well = Color::Hex(0x3D2D5C);
inline constexpr Color Tray = Color::Hex(0x54408C);
inline constexpr Color Dimmer = Color::Hex(0x3A267A, 0.8F);
inline constexpr Color Gold = Color::Hex(0xFFCE3D);
inline constexpr Color PaleGold = Color::Hex(0xFFF3A6);

inline constexpr Color Health = Color::Hex(0x7EE85A);
inline constexpr Color Shield = Color::Hex(0x5FCBFF);
inline constexpr Color Experience = Color::Hex(0xC58BFF);
inline constexpr Color Enemy = Color::Hex(0xFF5E6E);

/// By cat level, from 1 at index 0: the scarf, cape and badge, and the paler plate under an item.
inline constexpr std::array LevelTrim{Color::Hex(0x7EDB57), Color::Hex(0x4DB8FF), Color::Hex(0xBC82FF),
                                      Color::Hex(0xFFB62E)};
// Must stay as long as LevelTrim: four entries serve levels 1 to 4 at indices 0 to 3, and a fifth
// level would read past the end.
inline constexpr std::array LevelPlate{Color::Hex(0xB4F284), Color::Hex(0x97DCFF), Color::Hex(0xDDB8FF),
                                       Color::Hex(0xFFD95E)};

}  // namespace Palette
