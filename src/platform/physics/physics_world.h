#pragma once

#include "platform/base/sole.h"
#include "platform/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>

#include <list>
#include <set>
#include <vector>

/// Keeps the scene's colliders in a Box2D tree, and their contacts as a Box2D world keeps them, so that
/// contacts begin and end in the same steps. After a step every contact that touches is told, Begin or
/// Stay, and then every one that has ended is told End: within each of the two in a world's order, though
/// a world mixes them. A contact that ends because either collider's object is being destroyed, at once or
/// by the frame's end, is told to neither, so that no rule hears of a collider that is going; nor is one
/// that ends because the filter now keeps the two apart. The scene stays the master: each step begins by
/// catching up with what was moved, scaled, hidden or destroyed. Bodies move as Box2D moves a body that
/// nothing pushes.
///
/// A world would pair up every two of a crowd that meets nothing, only for the filter to turn them down.
/// A trigger that meets nothing is passive, and only the colliders that meet others look for it.
class PhysicsWorld : public Sole<PhysicsWorld> {
public:
    void Join(Body& body);
    void Join(Collider& collider);
    /// A joined body or collider is being destroyed: the next step looks for what has gone.
    void NoteDeparture() { _anyDeparted = true; }
    void Step();
    Collider* CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) const;

private:
    struct ColliderLink {
        Ref<Collider> collider;
        Ref<Body> body;
        b2CircleShape circle;
        bool onBody = false;
        bool sensor = true;
        bool passive = false;
        /// In the tree while its body is enabled.
        std::int32_t proxy = b2_nullNode;

        void Reshape();
    };
    struct BodyLink {
        Ref<Body> body;
        /// In the order they joined; Box2D visits a body's fixtures newest first.
        std::vector<ColliderLink*> colliders;
        bool enabled = true;
    };
    struct ContactLink {
        ColliderLink* first;
        ColliderLink* second;
        bool touching = false;
        bool refilter = false;
    };
    using Contacts = std::list<ContactLink>;
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator==(const Pair&) const = default;
    };

    static b2Transform PlacementOf(const Body& body);
    static bool MayMeet(const Collider* first, const Collider* second);
    static bool MayMeet(const ColliderLink& first, const ColliderLink& second);
    static bool Touching(const ColliderLink& first, const ColliderLink& second);
    static void Tell(Collider& collider, Collider& other, Contact::Moment moment);

    ColliderLink& LinkAt(std::int32_t proxy) const;
    BodyLink& LinkOf(const Body& body);
    void Place(ColliderLink& link);
    void Unplace(ColliderLink& link);
    void Synchronize(ColliderLink& link, Vec2 from, Vec2 to);
    void DropDestroyed();
    void CatchUp();
    void FindNewContacts();
    void AddPair(ColliderLink& first, ColliderLink& second);
    void Collide();
    Contacts::iterator Destroy(Contacts::iterator contact);
    void Refilter(ColliderLink& link);
    void MoveObjects();
    void ReportContacts();

    b2DynamicTree _tree;
    std::vector<BodyLink> _bodies;
    /// A list, because the tree points at its entries.
    std::list<ColliderLink> _colliders;
    /// Those that are not passive.
    std::vector<ColliderLink*> _meeting;
    /// The proxies to search around at the next search, as Box2D's broad phase buffers its moves.
    std::vector<std::int32_t> _moved;
    /// Newest first, as Box2D lists them.
    Contacts _contacts;
    /// The proxies of each contact's two.
    std::set<std::pair<std::int32_t, std::int32_t>> _paired;
    std::vector<Pair> _touching;
    std::vector<Pair> _touchedBefore;
    bool _newContacts = false;
    bool _anyDeparted = false;
};
