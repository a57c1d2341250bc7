/*
 * Forwards the rules' calls to the one current Scene, which holds the state, registered
 * definitions and resources included.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/scene.h"

namespace Scenes {

void Register(SceneDefinition definition) {
    // Copied because the definition itself is moved in the same call. Registering a name again
    // replaces its definition.
    const std::string name = definition.name;
    Scene::Current().definitions.insert_or_assign(name, std::move(definition));
}

void Load(std::string_view name) { Scene::Current().RequestLoad(name, false); }

std::shared_ptr<HeldLoad> LoadHeldBack(std::string_view name) {
    return Scene::Current().RequestLoad(name, true);
}

const std::string& CurrentName() { return Scene::Current().Name(); }

SceneObject& NewObject(std::string name, Vec2 position) {
    SceneObject& object = Scene::Current().NewObject(std::move(name), nullptr);
    object.SetLocalPosition(position);
    return object;
}

const std::vector<SceneObject*>& Roots() { return Scene::Current().Roots(); }

bool IsPlaying() { return Scene::Current().isPlaying; }

// There is one cover at a time, so a second call replaces the first.
void SuspendBehind(SceneObject& cover) { Scene::Current().cover = cover; }

bool IsSuspended() { return static_cast<bool>(Scene::Current().cover); }

}  // namespace Scenes

namespace Resources {

void Register(std::string name, Template resource) {
    Scene::Current().resources.insert_or_assign(std::move(name), std::move(resource));
}

const Template& Get(std::string_view name) {
    const auto& resources = Scene::Current().resources;
    const auto found = resources.find(name);
    if (found == resources.end()) throw std::invalid_argument("no resource is named " + std::string{name});
    // Refers into the map, where registering the name again assigns in place, so a reference kept
    // across that sees the new template.
    return found->second;
}

}  // namespace Resources
