#pragma once

#include "platform/scene/scene_object.h"

class Button;
class Instances;

/// Each button's object carries its face's `Image`, and its child 0 marks its middle.
struct GridButtons {
    /// Holds the two rerolls and the battle button. As large as the screen.
    SceneObject& row;
    Button& freeReroll;
    Button& paidReroll;
    Button& battle;
    /// Ends the expanded view.
    Button& complete;
    /// It has no effect, so it stays out of sight even when it is made active.
    Button& rewardedReroll;
};

/// Wires the buttons to the hub's grid panel, table and level manager.
GridButtons BuildGridButtons(SceneObject& screen, Instances& hub);

/// A working battle button in its usual place under a screen-sized `parent`. The guided battle shows a
/// covered twin while it keeps the real one hidden.
Button& AddBattleButton(SceneObject& parent, std::string name, Instances& hub);
