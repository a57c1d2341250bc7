/*
 * Forwards save requests and one query to the scene store. They all go through StoreInUse, which
 * gives null in play or when the back ends have no store; saving then does nothing and the query
 * answers false.
 */
#include "utils/editor_helper.h"

#include "platform/backends.h"
#include "platform/editor/scene_store.h"
#include "platform/scene/scenes.h"

namespace Utils::EditorHelper {
namespace {

SceneStore* StoreInUse() { return Scenes::IsPlaying() ? nullptr : CurrentBackends().sceneStore; }

}  // namespace

void Save(const SceneObject& object) {
    if (SceneStore* store = StoreInUse()) store->KeepChanges(object);
}

void Save(const Behaviour& behaviour) { Save(behaviour.Object()); }

void SaveScene(const SceneObject& object) {
    if (SceneStore* store = StoreInUse()) store->SaveScene(object);
}

bool IsBeingEditedInIsolatedTemplateMode(const SceneObject& object) {
    const SceneStore* store = StoreInUse();
    return store != nullptr && store->IsEditedAlone(object);
}

}  // namespace Utils::EditorHelper
