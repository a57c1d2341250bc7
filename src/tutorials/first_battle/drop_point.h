#pragma once

#include "platform/base/geometry.h"

class Item;

/// The screen point at which to let go of `item` so that its anchor lands on `wanted`. The player may have
/// put other cats there, so it is really the nearest place among those that push the least back to the table.
Vec2 DropPoint(const Item& item, Vec2i wanted);
