#pragma once

#include "content/cats/cat_looks.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

#include <vector>

class SpriteView;

/// A living cat. Its object carries the animator, with the triggers "Idle", "Attack" (a loop of one second
/// at "AttackSpeed" 1) and "Cheer" (once, then idle again).
class CatRig : public Behaviour {
public:
    /// A piece that is worn from some level on, perhaps in that level's colour.
    struct Trim {
        Ref<SpriteView> view;
        int fromLevel;
        bool takesLevelColor;
    };

    std::vector<Trim> trims;

    void SetLevel(int level) const;
};

/// Adds an idling cat whose feet are at the new object, in the world or under a canvas. One art unit is
/// `scale` units of `parent`, and the cat is about 300 art units tall. `onStrike` is its attack's hit moment.
CatRig& AddCatRig(SceneObject& parent, ItemType type, int level, float scale = 1, Action onStrike = {});
