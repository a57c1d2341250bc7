#pragma once

#include "platform/base/sole.h"
#include "platform/physics/physics.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

class b2BroadPhase;
class b2CircleShape;
class b2Fixture;
class b2World;

/// Mirrors the scene's bodies and colliders in Box2D. The scene stays the master: each step begins by
/// catching up with what was moved, scaled, hidden or destroyed.
class PhysicsWorld : public Sole<PhysicsWorld> {
public:
    /// Off, the pair search meets every pair of fat boxes, the crowd's too, as Box2D's own does. The
    /// contacts are the same either way; this is for comparing the two.
    static inline bool searchesCrowdApart = true;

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
    /// Its pair search reads the crowd.
    friend class b2BroadPhase;

    struct BodyLink {
        Ref<Body> body;
        b2Body* mirror;
    };
    struct ColliderLink {
        Ref<Collider> collider;
        Ref<Body> body;
        b2Fixture* mirror = nullptr;
        /// The fixture's own shape, reached without a visit to the fixture.
        b2CircleShape* circle = nullptr;
        /// Sits on its body's own object, so a step need not visit the body to place the circle.
        bool onBody = false;
        /// What the contact filter reads during a step, taken just before it, when nothing can change
        /// them: it then turns down the pairs of a crowd without a visit to each collider.
        Layers layer;
        Layers meets;
        bool ignoresAny = false;
    };
    /// The colliders on one layer that none of them meets: the filter turns down every pair of them.
    struct Group {
        Layers layer;
        std::vector<const ColliderLink*> links;
    };
    /// The largest group, and the proxies of all colliders outside it while they are few.
    struct Crowd {
        /// More, and matching each mover against each of them costs more than the tree.
        static constexpr std::size_t MostOthers = 64;

        std::optional<Layers> layer;
        std::vector<std::int32_t> others;

        bool Includes(const ColliderLink& link) const {
            return layer == link.layer && !link.meets.Includes(link.layer);
        }
    };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator==(const Pair&) const = default;
    };

    static ColliderLink& LinkOf(b2Fixture& fixture);
    static Collider* ColliderOf(b2Fixture& fixture);
    static bool MayMeet(const Collider* first, const Collider* second);
    static bool MayMeet(const ColliderLink& first, const ColliderLink& second);
    static void Tell(Collider& collider, Collider& other, Contact::Moment moment);

    void DropDestroyed();
    void CatchUp();
    void Census(const ColliderLink& link);
    void GatherCrowd();
    void MoveObjects();
    void ReportContacts();

    std::unique_ptr<Filter> _filter;
    std::unique_ptr<b2World> _world;
    std::vector<BodyLink> _bodies;
    /// A list, because the fixtures point at its entries.
    std::list<ColliderLink> _colliders;
    std::vector<Pair> _touching;
    std::vector<Pair> _touchedBefore;
    std::vector<Group> _groups;
    std::vector<const ColliderLink*> _selfMeeting;
    Crowd _crowd;
    /// The world inside a step, when Box2D searches for pairs.
    static inline const PhysicsWorld* stepping = nullptr;
    bool _anyDeparted = false;
};
