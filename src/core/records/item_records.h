#pragma once

#include "core/records/enums.h"
#include "platform/base/ref.h"

class SceneObject;

struct ItemCategoryChanceInfo {
    ItemCategoryType Type{};
    float Chance = 0;
    /// The limit of the category's miss counter.
    int SpawnIfNotSpawnedXTimes = 0;
};

struct ItemSpawnChanceInfo {
    ItemsSpawnType Type{};
    /// Percent.
    float Chance = 0;
};

struct ItemLevelImageInfos {
    ItemType Type{};
    /// Shows the kind's level marks.
    Ref<SceneObject> LevelGO{};
};
