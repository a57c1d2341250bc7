#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// In a `HookOrder`, stands for every class that the list does not name. Left out, they come last.
struct EveryoneElse {};

using HookOrder = std::vector<std::type_index>;

template <class... Behaviours> HookOrder InOrder() { return {typeid(Behaviours)...}; }

struct SceneDefinition {
    std::string name;
    /// Makes and wires the objects. No hook runs before it returns.
    std::function<void()> build;
    HookOrder creationOrder{};
    /// The per-frame hooks keep this order too.
    HookOrder firstFrameOrder{};
};

/// A load that waits for permission. A plain load that gets in first cancels it.
struct HeldLoad {
    bool mayActivate = false;
    bool isDone = false;
};

/// The running scene, as the rules see it.
namespace Scenes {

void Register(SceneDefinition definition);

/// Replaces the scene at the start of the next frame. A folder before the name is ignored.
void Load(std::string_view name);
std::shared_ptr<HeldLoad> LoadHeldBack(std::string_view name);
const std::string& CurrentName();

/// A new object at the top level.
SceneObject& NewObject(std::string name, Vec2 position = Vec2{0});
const std::vector<SceneObject*>& Roots();

/// Every `T` in the scene, hidden ones too, in tree order.
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (const SceneObject* root : Roots())
        for (T* found : root->FindAll<T>()) all.push_back(found);
    return all;
}

/// False in edit mode, which the designers' tools run in.
bool IsPlaying();

/// Freezes the game, its clocks included, for as long as `cover` exists. Only the hooks of that tree
/// run meanwhile; tweens and sequences do not.
void SuspendBehind(SceneObject& cover);
bool IsSuspended();

}  // namespace Scenes

/// Templates that code asks for by name.
namespace Resources {

void Register(std::string name, Template resource);
/// Throws when there is none.
const Template& Get(std::string_view name);

}  // namespace Resources
