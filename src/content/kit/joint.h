#pragma once

#include "platform/render/sprite_view.h"
#include "platform/scene/scene_object.h"

#include <string>

namespace Kit {

/// A pivot of a figure whose parts are all drawn in one box. Points are in that box: art units, y down.
struct Joint {
    SceneObject& object;
    Vec2 pivot;

    /// A point of the box in this joint's own units.
    Vec2 Local(Vec2 point) const { return {point.x - pivot.x, pivot.y - point.y}; }

    /// A joint that hangs on this one, drawn over all that was added before.
    Joint Limb(std::string name, Vec2 at) const { return {object.AddChild(std::move(name), Local(at)), at}; }
    Joint Limb(std::string name) const { return Limb(std::move(name), pivot); }

    /// A part that moves with this joint, drawn under all its limbs.
    SpriteView& Wear(Sprite sprite) const {
        auto& view = object.Add<SpriteView>(std::move(sprite));
        view.pivot = pivot;
        return view;
    }
};

}  // namespace Kit
