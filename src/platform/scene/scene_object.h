#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"
#include "platform/scene/rect.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

class Scene;

/// A node of the scene tree: a placement, perhaps a UI rectangle, children and behaviours.
/// y points up. Under a screen canvas world positions are screen pixels.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    Layers layer;

    ~SceneObject() override;

    // The tree

    SceneObject& AddChild(std::string childName, Vec2 localPosition = Vec2{0});
    SceneObject& AddChild(std::string childName, const Rect& rect);

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    bool IsWithin(const SceneObject& ancestor) const;
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;

    /// Takes effect at once and keeps the world placement. Null moves it to the top level.
    void SetParent(SceneObject* parent);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    bool IsActive() const { return _active; }
    /// Active, and so is every ancestor.
    bool IsShown() const { return _shown; }
    void SetActive(bool active);

    // Lifetime

    /// Ends it, with its children, at the end of the frame. Its frame hooks stop now.
    void Destroy();
    void DestroyNow();
    bool IsBeingDestroyed() const;
    /// Its tree survives scene loads.
    void MakePersistent() { Root()._persistent = true; }

    // Behaviours

    /// Inside a builder the creation hook waits until everything is wired; elsewhere it runs at once.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        Attach(std::move(behaviour), Behaviour::PhasesOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

    /// The first behaviour that is a `T` (a class or an interface), or null.
    template <class T> T* Find() const {
        for (const auto& behaviour : _behaviours)
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }

    /// As `Find`, but throws when there is none.
    template <class T> T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) ThrowMissing(typeid(T));
        return *found;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T> T* FindUpwards() const {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent)
            if (T* found = object->Find<T>()) return found;
        return nullptr;
    }

    /// Every `T` on this object and below it, hidden ones too, depth first.
    template <class T> std::vector<T*> FindAll() const {
        std::vector<T*> all;
        CollectInto(all);
        return all;
    }

    // Placement

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale}); }
    /// Degrees, counter-clockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    /// Worked out when asked for after a move, here or above.
    const Affine& ToWorld() const { return _moved ? PlaceInWorld() : _toWorld; }

    /// The position with its depth, which takes no part in drawing.
    Vec3 Position3() const;
    void SetPosition3(Vec3 position);

    // The UI rectangle. All but the first two throw on an object that has none.

    bool HasRect() const { return _rect.has_value(); }
    void SetRect(const Rect& rect);
    const Rect& GetRect() const;
    Vec2 AnchoredPosition() const { return GetRect().anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Pivot() const { return GetRect().pivot; }
    /// The pivot stays where it is and the rectangle shifts around it.
    void SetPivot(Vec2 pivot);
    /// The size as laid out, stretching included.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in this object's own units.
    Box LocalBox() const;
    Box WorldBox() const { return ToWorld().BoundsOf(LocalBox()); }

private:
    friend class Scene;
    friend class Template;
    friend class Behaviour;

    /// Without a scene the object is inert: no hook ever runs on it.
    SceneObject(Scene* scene, std::string objectName);
    /// Hands the new object to its parent or, when it has none, to the scene.
    static SceneObject& Make(Scene* scene, std::string objectName, SceneObject* parent);

    void Attach(std::unique_ptr<Behaviour> behaviour, unsigned phases);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T> void CollectInto(std::vector<T*>& all) const {
        for (const auto& behaviour : _behaviours)
            if (auto* found = dynamic_cast<T*>(behaviour.get())) all.push_back(found);
        for (const SceneObject* child : _children) child->CollectInto(all);
    }

    std::vector<SceneObject*>& Siblings() const;
    void RefreshShown();
    void MarkMoved();
    const Affine& PlaceInWorld() const;
    Box AnchorBox() const;

    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  ///< Owned.
    std::vector<std::unique_ptr<Behaviour>> _behaviours;

    std::optional<Rect> _rect;
    Vec2 _position{0};  ///< Unused while there is a rectangle.
    Vec2 _scale{1};
    float _rotation = 0;
    float _depth = 0;
    mutable Affine _toWorld;
    mutable bool _moved = true;

    bool _active = true;
    bool _shown = true;
    bool _doomed = false;
    bool _persistent = false;
};
