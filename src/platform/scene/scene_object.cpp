/*
 * Keeps the tree, its owning lists and the cached shown flag in step, and tells the scene when a
 * change may start or stop behaviours. Siblings picks the list an object belongs to: its parent's
 * children or the scene's roots. Changes of activity, parent or doom go down the tree through
 * RefreshShown.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/type_name.h"
#include "platform/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

SceneObject::SceneObject(Scene* scene, std::string objectName) : name(std::move(objectName)), _scene(scene) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : _children) delete child;
}

SceneObject& SceneObject::Make(Scene* scene, std::string objectName, SceneObject* parent) {
    auto* object = new SceneObject(scene, std::move(objectName));
    object->_parent = parent;
    object->_shown = parent == nullptr || parent->_shown;
    // Needs _parent to be set, since that decides which list takes ownership.
    object->Siblings().push_back(object);
    return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 localPosition) {
    SceneObject& child = Make(_scene, std::move(childName), this);
    // Written directly, as a new object starts out marked as moved.
    child._position = localPosition;
    return child;
}

SceneObject& SceneObject::AddChild(std::string childName, const Rect& rect) {
    SceneObject& child = Make(_scene, std::move(childName), this);
    child._rect = rect;
    return child;
}

SceneObject& SceneObject::Root() { return _parent != nullptr ? _parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", name, index));
    return *_children[index];
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (_parent != nullptr) return _parent->_children;
    if (_scene == nullptr) throw std::logic_error("an inert copy has no siblings");
    return _scene->_roots;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent || !Life().IsAlive()) return;
    if (parent != nullptr && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be put under itself", name));

    // Multiplies scales and adds rotations up to the root. World scale 2 and rotation 90, put
    // under a parent with 4 and 30, become local 0.5 and 60.
    const auto worldPose = [](const SceneObject* object) {
        std::pair pose{Vec2{1}, 0.0F};
        for (; object != nullptr; object = object->_parent)
            pose = {pose.first * object->_scale, pose.second + object->_rotation};
        return pose;
    };
    const Vec3 position = Position3();
    const auto [scale, rotation] = worldPose(this);
    const auto [parentScale, parentRotation] = worldPose(parent);

    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);

    if (parentScale.x != 0 && parentScale.y != 0) _scale = scale / parentScale;
    _rotation = rotation - parentRotation;
    // Needed even if the local position comes out unchanged: SetLocalPosition then returns early,
    // and the cached transform would still be that of the old parent.
    MarkMoved();
    SetPosition3(position);
    RefreshShown();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The object is already out, so the clamp uses the shorter list: moving A to 5 in {A, B, C}
    // clamps to 2 and gives {B, C, A}.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshShown();
}

void SceneObject::RefreshShown() {
    _shown = _active && (_parent == nullptr || _parent->_shown);
    // By index: an enable hook may add to either list.
    for (std::size_t i = 0; _scene != nullptr && i < _behaviours.size(); ++i)
        _scene->RefreshRunning(*_behaviours[i]);
    // Children come last because they read this object's flag. Inactive ones are skipped, being
    // hidden already with all below them.
    for (std::size_t i = 0; i < _children.size(); ++i)  // NOLINT(modernize-loop-convert)
        if (_children[i]->_active) _children[i]->RefreshShown();
}

void SceneObject::Destroy() {
    if (_scene == nullptr || std::exchange(_doomed, true)) return;
    _scene->_doomed.emplace_back(this);
    // Being doomed does not change the shown flag; this is for RefreshRunning, which asks
    // IsBeingDestroyed and so stops the whole tree.
    RefreshShown();
}

// The hooks run before this returns, but the memory stays until BuryDestroyed, so a behaviour may
// end its own object.
void SceneObject::DestroyNow() {
    if (_scene != nullptr && Life().IsAlive()) _scene->End({this});
}

bool SceneObject::IsBeingDestroyed() const {
    return _doomed || (_parent != nullptr && _parent->IsBeingDestroyed());
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, unsigned phases) {
    behaviour->_object = this;
    behaviour->_phases = phases;
    Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
    // Comes last, since Admit may run OnCreate before it returns.
    if (_scene != nullptr && Life().IsAlive()) _scene->Admit(attached);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

void Behaviour::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before attachment only the flag is set; RefreshRunning reads it after creation.
    if (_object != nullptr && _object->_scene != nullptr) _object->_scene->RefreshRunning(*this);
}
