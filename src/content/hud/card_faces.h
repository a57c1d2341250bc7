#pragma once

#include "core/records/card_records.h"

inline const Vec2 CardSize{336, 720};

/// `card` with its picture, its title, and a text made from its numbers. Throws for a type that has no
/// effect in battle, since there is nothing to say of it.
CardInfo WithFace(CardInfo card);
