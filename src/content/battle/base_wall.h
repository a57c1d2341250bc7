#pragma once

#include "content/battle/scenery.h"

struct Stage;

/// The base: its place on the wall, its effects, its two bars, and the keeper in the yard.
void BuildBase(Stage& stage, const Sceneries& sceneries);
