#pragma once

#include "platform/base/ref.h"

#include <vector>

class SceneObject;
class SpriteView;

struct Sceneries {
    /// By chapter. Only the first is active.
    std::vector<Ref<SceneObject>> chapters;
    /// A translucent copy of each wall, so that a hit blushes the stone instead of painting it red.
    std::vector<Ref<SpriteView>> wallBlushes;
};

/// The five fields with their walls, reaching far enough past the column to fill any window.
Sceneries BuildSceneries();
