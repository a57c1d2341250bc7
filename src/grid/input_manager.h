#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <vector>

class Camera;

/// The layers on which the grid screen's pointer targets lie.
namespace GridLayers {
inline constexpr auto Grid = "Grid";
inline constexpr auto Item = "Item";
inline constexpr auto SelectedItem = "SelectedItem";
inline constexpr auto SaveItem = "SaveItem";
}  // namespace GridLayers

/// Tells a carried item what lies under the pointer.
class InputManager : public Behaviour {
public:
    /// May be left unset: the rays are cast in screen space.
    Ref<Camera> _camera;
    /// Divides the delay between a press and the lift.
    float _itemSelectSensetivity = 1;

    float ItemSelectSensetivity() const { return _itemSelectSensetivity; }

    /// Each lists what its layer has at the pointer minus `offset`, topmost first, and is true with any hit.
    static bool RayToGrid(std::vector<SceneObject*>& hits, Vec2 offset = Vec2{0});
    static bool RayToItem(std::vector<SceneObject*>& hits, Vec2 offset = Vec2{0});
    static bool RayToSaveItem(std::vector<SceneObject*>& hits, Vec2 offset = Vec2{0});
};
