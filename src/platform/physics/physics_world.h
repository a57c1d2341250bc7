#pragma once

#include "platform/base/sole.h"
#include "platform/physics/physics.h"

#include <box2d/b2_circle_shape.h>

#include <list>
#include <memory>
#include <vector>

class b2Fixture;
class b2World;

/// Mirrors the scene's bodies and colliders in Box2D. The scene stays the master: each step begins by
/// catching up with what was moved, scaled, hidden or destroyed.
///
/// A trigger that meets nothing is passive: it can only be met, so two of them never meet. A crowd of
/// them would cost Box2D a pair for every two that come close, only for the filter to turn it down, so
/// Box2D never sees them. The colliders that meet them test them before each step with Box2D's own shape
/// tests, and a body that carries only passive colliders is moved here, as Box2D would move a body that
/// nothing pushes.
class PhysicsWorld : public Sole<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Join(Body& body);
    void Join(Collider& collider);
    /// A joined body or collider is being destroyed: the next step looks for what has gone.
    void NoteDeparture() { _anyDeparted = true; }
    void Step();
    Collider* CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) const;

private:
    class Filter;

    struct BodyLink {
        Ref<Body> body;
        /// Null while the body carries only passive colliders.
        b2Body* mirror = nullptr;
    };
    struct ColliderLink {
        Ref<Collider> collider;
        Ref<Body> body;
        /// Null for a passive collider, whose circle is its own.
        b2Fixture* mirror = nullptr;
        b2CircleShape circle;
        bool onBody = false;

        const b2CircleShape& Circle() const;
        void Reshape();
        /// Where the body stands, and so the circle, as Box2D places it.
        b2Transform Placement() const;
    };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator==(const Pair&) const = default;
    };

    static ColliderLink& LinkOf(b2Fixture& fixture);
    static bool MayMeet(const Collider* first, const Collider* second);
    static bool MayMeet(const ColliderLink& active, const ColliderLink& passive);
    static void Tell(Collider& collider, Collider& other, Contact::Moment moment);

    b2Body& MirrorOf(Body& body);
    void DropDestroyed();
    void CatchUp();
    void MeetPassive();
    void MoveObjects();
    void ReportContacts();

    std::unique_ptr<Filter> _filter;
    std::unique_ptr<b2World> _world;
    std::vector<BodyLink> _bodies;
    /// A list, because the fixtures point at its entries.
    std::list<ColliderLink> _active;
    std::vector<ColliderLink> _passive;
    /// The passive pairs touching at the start of this step, found before Box2D's own.
    std::vector<Pair> _passiveTouching;
    std::vector<Pair> _touching;
    std::vector<Pair> _touchedBefore;
    bool _anyDeparted = false;
};
