#pragma once

#include "platform/scene/scene_object.h"

class Image;

/// Each tab carries its button, and its child 1 is the point for a hand to aim at.
struct TabBarParts {
    Image& shop;
    Image& cats;
    Image& battle;
    Image& talents;
    Image& collection;
};

TabBarParts AddTabBar(SceneObject& layer);
