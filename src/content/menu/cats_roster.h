#pragma once

#include "platform/scene/scene_object.h"

class CatsPanelUI;
class Image;

struct RosterParts {
    CatsPanelUI& panel;
    /// It carries the card's button.
    Image& axeCard;
};

RosterParts AddCatsRoster(SceneObject& layer);
