#include "utils/transform_helper.h"

#include "platform/base/random.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <iterator>

namespace Utils::TransformHelper {
namespace {

int NormalizeIndex(int index, int max, int min) {
    if (index >= max) return min;
    return index < min ? max - 1 : index;
}

SceneObject& Sibling(const SceneObject& object, int direction) {
    const auto& siblings = object.Parent() != nullptr ? object.Parent()->Children() : Scenes::Roots();
    return *siblings[NormalizeIndex(object.SiblingIndex() + direction, static_cast<int>(siblings.size()), 0)];
}

}  // namespace

std::vector<SceneObject*> GetChildren(const SceneObject& parent) { return parent.Children(); }

std::vector<SceneObject*> GetChildren(const SceneObject& parent, const Condition& condition) {
    std::vector<SceneObject*> found;
    std::ranges::copy_if(parent.Children(), std::back_inserter(found),
                         [&](SceneObject* child) { return condition(*child); });
    return found;
}

SceneObject* GetChild(const SceneObject& parent, const Condition& condition) {
    const auto found =
        std::ranges::find_if(parent.Children(), [&](SceneObject* child) { return condition(*child); });
    return found != parent.Children().end() ? *found : nullptr;
}

void ApplyToAllChildren(std::queue<SceneObject*> pending, const Visitor& visit) {
    for (; !pending.empty(); pending.pop()) {
        SceneObject& object = *pending.front();
        visit(object);
        for (SceneObject* child : object.Children()) pending.push(child);
    }
}

void ApplyToAllChildren(SceneObject& parent, const Visitor& visit) {
    std::queue<SceneObject*> pending;
    pending.push(&parent);
    ApplyToAllChildren(std::move(pending), visit);
}

std::vector<SceneObject*> GetAllChildren(SceneObject& parent) {
    std::vector<SceneObject*> all;
    ApplyToAllChildren(parent, [&](SceneObject& object) { all.push_back(&object); });
    return all;
}

SceneObject& NextChild(const SceneObject& object) { return Sibling(object, 1); }

SceneObject& PrevChild(const SceneObject& object) { return Sibling(object, -1); }

SceneObject* GetClosestTarget(const std::vector<SceneObject*>& targets, const SceneObject& target) {
    constexpr float SquaredReach = 1'000'000;
    const auto squaredDistance = [&](const SceneObject* candidate) {
        const Vec3 offset = candidate->Position3() - target.Position3();
        return glm::dot(offset, offset);
    };
    const auto closest = std::ranges::min_element(targets, {}, squaredDistance);
    return closest != targets.end() && squaredDistance(*closest) < SquaredReach ? *closest : nullptr;
}

Vec2 SwitchToRectTransform(const SceneObject& from, const SceneObject& to) {
    const Vec2 onScreen = from.Position() + from.LocalBox().Centre();
    return to.AnchoredPosition() + to.ToWorld().Inverse()(onScreen) - to.LocalBox().Centre();
}

Vec3 CalculateSphericalPosition(float maxRadius) {
    const float radius = Random().Float(0, maxRadius);
    const Vec2 direction = DirectionAt(static_cast<float>(Random().Int(0, 360)));
    return Vec3{direction.y, direction.x, 0} * radius;
}

Vec3 RotatePoint(Vec3 point, float degrees) {
    const Vec2 flat{point.x, point.z};
    const Vec2 turned = DirectionAt(AngleOf(flat) + degrees) * glm::length(flat);
    return {turned.x, point.y, turned.y};
}

void SetPositionByChild(SceneObject& parent, SceneObject& child, Vec3 position) {
    parent.SetPosition3(parent.Position3() + position - child.Position3());
    if (!child.IsWithin(parent)) child.SetPosition3(position);
}

Tween LerpedMovement(const Tracked& owner, float duration, std::function<void(float)> onUpdate) {
    return Tween::Value(owner, 0, 1, duration, std::move(onUpdate));
}

}  // namespace Utils::TransformHelper
