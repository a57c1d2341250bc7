#pragma once

class Animator;
class SceneObject;
struct Stage;

/// The coins that fly from chests and gifts to `target`, the icon of the gold counter. `counter` has a
/// state "Get", which greets them.
void BuildCoinFlight(Stage& stage, SceneObject& target, Animator& counter);
