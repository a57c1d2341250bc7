#pragma once

#include "platform/scene/scene_object.h"

class Canvas;
class Item;

/// How an item moves for the eye: it pops when dealt or merged, leans into a drag, and takes the size
/// that suits its place. Sits on the item's root.
class ItemMotion : public Behaviour {
public:
    Ref<Item> item;
    /// Lifts the item over the whole screen while it is carried.
    Ref<Canvas> lift;
    /// An empty object whose scale the item's animator beats.
    Ref<SceneObject> beat;

    /// One frame's step towards a place on the table. A new item is there at once.
    void GlideTo(Vec2 centre, float scale);

protected:
    void OnAfterFrame() override;

private:
    void Pop(float from);
    void FitRoot() const;
    float BodyScale() const;
    float Lean() const;

    bool _isDealt = false;
    int _level = 0;
    float _bodyScale = 1;
    float _pop = 1;
};

/// Lines the table's items up in the middle of its parent. They shrink to fit, and once they are as
/// small as a finger allows the row grows past its parent, to be scrolled.
class TableLayout : public Behaviour {
protected:
    void OnLayout() override;

private:
    bool HoldsTwinOfCarriedItem() const;
};
