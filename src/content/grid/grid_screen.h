#pragma once

#include "content/grid/grid_buttons.h"

class Image;
struct Stage;

/// What others point at. The guided battle shifts `scrollView` to (0, 250) and `gridPivot` to (0, -40),
/// which draws the table and the board a little closer together.
struct GridParts {
    /// Shown while the panel is open.
    SceneObject& screen;
    SceneObject& gridPivot;
    /// Slides with the cells, which are 200 apart; its origin is the middle of cell (2, 3).
    SceneObject& cells;
    /// The holder of the four totals.
    SceneObject& totals;
    /// The table.
    SceneObject& scrollView;
    /// Holds the save slot, so that hiding and showing it leaves the slot's own state alone.
    SceneObject& saveCorner;
    /// A button; its child 0 is the padlock.
    Image& lockedSaveSlot;
    GridButtons buttons;
};

/// The screen between waves.
GridParts BuildGridScreen(Stage& stage);
