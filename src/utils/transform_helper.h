#pragma once

#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <stdexcept>
#include <vector>

/// Walks over the object tree, nearest-target searches and a little geometry.
namespace Utils::TransformHelper {

using Condition = std::function<bool(SceneObject&)>;
using Visitor = std::function<void(SceneObject&)>;

// Children, always in sibling order

/// A copy, so the children may be moved or destroyed while it is walked.
std::vector<SceneObject*> GetChildren(const SceneObject& parent);
std::vector<SceneObject*> GetChildren(const SceneObject& parent, const Condition& condition);
SceneObject* GetChild(const SceneObject& parent, const Condition& condition);

/// The first `T` of each direct child that has one, whatever the flag says.
template <class T> std::vector<T*> GetChildren(const SceneObject& parent, bool /*all*/ = false) {
    std::vector<T*> found;
    for (const SceneObject* child : parent.Children())
        if (T* first = child->Find<T>()) found.push_back(first);
    return found;
}

/// Every `T` of each direct child.
template <class T> std::vector<T*> GetChildrenWithComponenets(const SceneObject& parent) {
    std::vector<T*> found;
    for (const SceneObject* child : parent.Children())
        for (const auto& behaviour : child->Behaviours())
            if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    return found;
}

// Whole trees, breadth first, the parent included

void ApplyToAllChildren(std::queue<SceneObject*> pending, const Visitor& visit);
void ApplyToAllChildren(SceneObject& parent, const Visitor& visit);
std::vector<SceneObject*> GetAllChildren(SceneObject& parent);

template <class T> void ApplyToAllChildren(SceneObject& parent, const std::function<void(T&)>& visit) {
    ApplyToAllChildren(parent, [&](SceneObject& object) {
        if (T* first = object.Find<T>()) visit(*first);
    });
}

template <class T> std::vector<T*> GetAllChildren(SceneObject& parent) {
    std::vector<T*> found;
    ApplyToAllChildren<T>(parent, [&](T& first) { found.push_back(&first); });
    return found;
}

// Upwards and sideways

/// The nearest `T` strictly above `object`, or null.
template <class T> T* GetComponentInParent(const SceneObject& object) {
    return object.Parent() != nullptr ? object.Parent()->FindUpwards<T>() : nullptr;
}

/// The nearest `T` on `object` or its first 49 ancestors, or null.
template <class T> T* GetParent(const SceneObject& object) {
    constexpr int MostLevels = 50;
    const SceneObject* level = &object;
    for (int climbed = 0; level != nullptr && climbed < MostLevels; ++climbed, level = level->Parent())
        if (T* found = level->Find<T>()) return found;
    return nullptr;
}

/// Both wrap round at the ends.
SceneObject& NextChild(const SceneObject& object);
SceneObject& PrevChild(const SceneObject& object);

// Targets. Ties go to the earlier one; a `T` is a behaviour.

/// Null when none is nearer than 1000 units.
SceneObject* GetClosestTarget(const std::vector<SceneObject*>& targets, const SceneObject& target);

template <class T, class KeyOf>
std::vector<T*> GetNearestTargetsWithOrder(const SceneObject& from, std::vector<T*> targets, KeyOf orderBy) {
    std::ranges::stable_sort(targets, {}, [&](T* target) {
        return std::pair{std::invoke(orderBy, *target),
                         glm::distance(from.Position3(), target->Object().Position3())};
    });
    return targets;
}

template <class T> std::vector<T*> GetNearestTargets(const SceneObject& from, std::vector<T*> targets) {
    return GetNearestTargetsWithOrder(from, std::move(targets), [](const T&) { return 0; });
}

template <class T> T& GetNearestTarget(const SceneObject& from, std::vector<T*> targets) {
    if (targets.empty()) throw std::out_of_range("There are no targets to choose from");
    return *GetNearestTargets(from, std::move(targets)).front();
}

// Geometry

/// The anchored position that would put the centre of `to` over the centre of `from`.
Vec2 SwitchToRectTransform(const SceneObject& from, const SceneObject& to);
/// A random point in the x-y plane, at most `maxRadius` from the origin.
Vec3 CalculateSphericalPosition(float maxRadius);
/// Turns `point` about the vertical axis, from +x towards +z.
Vec3 RotatePoint(Vec3 point, float degrees);
/// Moves `parent` so that `child`, carried along, ends at `position`.
void SetPositionByChild(SceneObject& parent, SceneObject& child, Vec3 position);
/// Glides a value from 0 to 1, for as long as `owner` exists.
Tween LerpedMovement(const Tracked& owner, float duration, std::function<void(float)> onUpdate);

}  // namespace Utils::TransformHelper
