#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <optional>
#include <vector>

class Canvas;
class OrderShift;
class Painter;

/// Base of all that is seen. Under a canvas things are drawn in tree order, later on top; elsewhere
/// they are drawn through the camera, sorted by `DrawOrder` and then by tree order.
class Drawable : public Behaviour {
public:
    Color color;
    /// Its own order, which a shift it follows adds to.
    int order = 0;

    ~Drawable() override;

    int DrawOrder() const;

    /// The painter is set to this object's own units.
    virtual void Draw(Painter& painter) const = 0;
    /// Whether a pointer at this point, in the object's own units, lands on it.
    virtual bool Catches(Vec2 /*local*/) const { return false; }

    const Drawable* AsDrawable() const final { return this; }

private:
    friend class OrderShift;

    void OnExpire() override { LeaveShift(); }
    void LeaveShift();

    OrderShift* _shift = nullptr;
};

/// Moves the orders of a set of drawables by one amount, as though it wrote each of them, so that a
/// character that changes rows need not visit its parts. A drawable follows one shift at a time.
class OrderShift {
public:
    OrderShift() = default;
    OrderShift(const OrderShift&) = delete;
    OrderShift& operator=(const OrderShift&) = delete;
    /// Its followers keep the orders they have.
    ~OrderShift();

    /// From another shift it takes the drawable over where that one left it.
    void Follow(Drawable& drawable);
    void Set(int amount) { _amount = amount; }
    /// Whether a follower has gone.
    bool LostAny() const { return _lostAny; }

private:
    friend class Drawable;

    void Release(Drawable& drawable) const;

    std::vector<Ref<Drawable>> _followers;
    int _amount = 0;
    bool _lostAny = false;
};

inline int Drawable::DrawOrder() const { return _shift != nullptr ? order + _shift->_amount : order; }

/// What an object hands down to its own drawables and to all below it.
struct DrawState {
    /// Applied on top of the world placement, for the eye only: rules and pointer rays ignore it.
    Affine nudge;
    const Canvas* canvas = nullptr;
    float alpha = 1;
    bool catchesPointer = true;
    /// In screen pixels.
    std::optional<Box> clip;
};

/// Base of the behaviours that change how their object's whole tree is drawn.
class DrawModifier : public Behaviour {
public:
    virtual void Modify(DrawState& state) const = 0;

    const DrawModifier* AsDrawModifier() const final { return this; }
};
