/*
 * Casts the pointer rays of a carried item: everything in the UI at the shifted pointer position
 * is gathered first, then narrowed to one named layer.
 */
#include "grid/input_manager.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"

namespace {

bool RayToLayer(std::string_view name, std::vector<SceneObject*>& hits, Vec2 offset) {
    const Layers layer = Layers::Named(name);
    // The offset is subtracted: with the pointer at (300, 200) and an offset of (40, 10), the ray
    // goes through (260, 190).
    hits = UiObjectsAt(Input::PointerPosition() - offset);
    std::erase_if(hits, [layer](const SceneObject* hit) { return !layer.Includes(hit->layer); });
    return !hits.empty();
}

}  // namespace

bool InputManager::RayToGrid(std::vector<SceneObject*>& hits, Vec2 offset) {
    return RayToLayer(GridLayers::Grid, hits, offset);
}

bool InputManager::RayToItem(std::vector<SceneObject*>& hits, Vec2 offset) {
    return RayToLayer(GridLayers::Item, hits, offset);
}

bool InputManager::RayToSaveItem(std::vector<SceneObject*>& hits, Vec2 offset) {
    return RayToLayer(GridLayers::SaveItem, hits, offset);
}
