#pragma once

#include "platform/scene/scene_object.h"

class GridPanelUI;
class Instances;

/// Builds the board with its cells and totals, and returns the pivot that they all hang from.
SceneObject& BuildBoard(SceneObject& screen, GridPanelUI& panel, Instances& hub);
