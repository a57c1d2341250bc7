#pragma once

#include "platform/render/drawable.h"
#include "platform/scene/layers.h"

#include <optional>
#include <vector>

/// Moves its object in fixed steps, without gravity or spin, and is drawn gliding between them.
class Body : public DrawModifier {
public:
    /// Two colliders meet only when at least one of their bodies is dynamic.
    enum class Kind { Kinematic, Dynamic };

    explicit Body(Kind kind) : _kind(kind) {}

    /// Arrives there at the end of the next step, touching what lies on the way.
    void MoveTo(Vec2 position) { _destination = position; }
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    void Modify(DrawState& state) const override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    Kind _kind;
    std::optional<Vec2> _destination;
    Vec2 _velocity{0};
    Vec2 _lastStride{0};
    /// Where the last step left it, or where it joined.
    Vec2 _placed{0};
    bool _joined = false;
};

/// A circle around its object, carried by the nearest body at or above it and scaled with the object.
class Collider : public Behaviour {
public:
    float radius;
    /// A trigger reports what it overlaps, and two solid colliders report their collision.
    /// Nothing pushes: solid bodies pass through each other, as triggers do.
    bool isTrigger = true;
    /// Two colliders meet when either names the layer of the other's object here. A change, here or of a
    /// layer, begins or ends contacts at the next step, and the moments not yet told heed it at once. A
    /// trigger that names none when it joins is only looked for by others until it names one.
    Layers meets;

    explicit Collider(float circleRadius) : radius(circleRadius) {}

    /// No later moment of a contact between the two is reported.
    void Ignore(Collider& other);

protected:
    void OnFirstFrame() override;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    /// Sorted, since a spear ignores every enemy that it strikes.
    std::vector<Liveness> _ignored;
    bool _joined = false;
};

/// Given to `OnContact` of the behaviours on a collider's object and on its body's object.
struct Contact {
    enum class Moment { Begin, Stay, End };

    Moment moment;
    /// At least one of the two is a trigger.
    bool isTrigger;
    Collider& other;
};

namespace Physics {

/// The first collider on `layers` that the ray starts in or meets, or null.
Collider* CastRay(Vec2 origin, Vec2 direction, float length, Layers layers);

}  // namespace Physics
