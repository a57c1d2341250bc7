#pragma once

#include "core/records/enums.h"
#include "platform/base/ref.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

#include <string>
#include <vector>

class Image;
class SceneObject;
class Text;

struct ParticleInfo {
    ParticleType Type{};
    ::Template Template{};
};

/// The kinds of weather that one level can have.
struct LevelWheathers {
    std::vector<WheatherType> WheatherList{};
};

/// A cat kind on the cats screen.
struct CatsPanelInfo {
    ItemType Type{};
    Ref<Image> Visual{};
    Ref<SceneObject> Abilities{};
    std::string Name{};
    std::vector<Sprite> VisualSprites{};
};

/// A cat kind on the item info screen.
struct ItemInfo {
    ItemType Type{};
    std::vector<Ref<Image>> Visual{};
    std::string Name{};
    std::vector<Sprite> VisualSprites{};
};

/// A level on the main menu.
struct EnvironmentInfo {
    Sprite EnvironmentSprite{};
    Sprite LockSprite{};
    std::string Name{};
    /// The level's scenery on the battlefield.
    Ref<SceneObject> EnvironmentObject{};
};

/// How a reward of one kind is shown.
struct RewardInfo {
    ItemType Type{};
    Ref<SceneObject> Visual{};
    Ref<::Text> Text{};
};
