// The half of SceneObject that says where it is.

#include "platform/scene/scene_object.h"

#include <cstring>
#include <stdexcept>

namespace {

/// An animator writes every part every frame, mostly what is already there. Bitwise, so that a
/// change of sign on a zero still counts.
template <class Value> bool Unchanged(const Value& old, const Value& value) {
    return std::memcmp(&old, &value, sizeof(Value)) == 0;
}

}  // namespace

/// A moved object's descendants are all marked as well, so the walk can stop at the first marked one.
void SceneObject::MarkMoved() {
    if (_moved) return;
    _moved = true;
    for (SceneObject* child : _children) child->MarkMoved();
}

const Affine& SceneObject::PlaceInWorld() const {
    const Affine local = Affine::Of(LocalPosition(), _scale, _rotation);
    _toWorld = _parent != nullptr ? _parent->ToWorld() * local : local;
    _moved = false;
    return _toWorld;
}

Vec2 SceneObject::LocalPosition() const {
    return _rect ? AnchorBox().At(_rect->pivot) + _rect->anchoredPosition : _position;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (_rect) {
        _rect->anchoredPosition = position - AnchorBox().At(_rect->pivot);
    } else {
        if (Unchanged(_position, position)) return;
        _position = position;
    }
    MarkMoved();
}

void SceneObject::SetScale(Vec2 scale) {
    if (Unchanged(_scale, scale)) return;
    _scale = scale;
    MarkMoved();
}

void SceneObject::SetRotation(float degrees) {
    if (Unchanged(_rotation, degrees)) return;
    _rotation = degrees;
    MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent != nullptr ? _parent->ToWorld().Inverse()(position) : position);
}

Vec3 SceneObject::Position3() const {
    return {Position(), _depth + (_parent != nullptr ? _parent->Position3().z : 0)};
}

void SceneObject::SetPosition3(Vec3 position) {
    SetPosition(Vec2{position});
    _depth = position.z - (_parent != nullptr ? _parent->Position3().z : 0);
}

const Rect& SceneObject::GetRect() const {
    if (!_rect) throw std::logic_error('"' + name + "\" has no rectangle");
    return *_rect;
}

void SceneObject::SetRect(const Rect& rect) {
    if (_rect == rect) return;
    _rect = rect;
    MarkMoved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Rect rect = GetRect();
    rect.anchoredPosition = position;
    SetRect(rect);
}

void SceneObject::SetPivot(Vec2 pivot) {
    Rect rect = GetRect();
    rect.pivot = pivot;
    SetRect(rect);
}

Vec2 SceneObject::Size() const {
    const Rect& rect = GetRect();
    return rect.anchorMin == rect.anchorMax ? rect.size : rect.size + AnchorBox().Size();
}

void SceneObject::SetSize(Vec2 size) {
    Rect rect = GetRect();
    rect.size = size - AnchorBox().Size();
    SetRect(rect);
}

Box SceneObject::LocalBox() const {
    const Vec2 size = Size();
    return {-size * _rect->pivot, size * (1.0F - _rect->pivot)};
}

/// The span between the anchors, in the parent's units. A parent without a rectangle is a point.
Box SceneObject::AnchorBox() const {
    if (_parent == nullptr || !_parent->_rect) return {};
    const Box parent = _parent->LocalBox();
    return {parent.At(_rect->anchorMin), parent.At(_rect->anchorMax)};
}
