#pragma once

#include "platform/base/sole.h"
#include "platform/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>

#include <list>
#include <optional>
#include <set>
#include <vector>

/// Keeps the scene's colliders in a Box2D tree, and their contacts as a Box2D world keeps them, so that
/// contacts begin and end in the same steps. After a step every contact that touches is told, Begin or
/// Stay, and then every one that has ended is told End: within each of the two in a world's order, though
/// a world mixes them, for filter changes made between steps. Of several changes made between two steps, a
/// step takes the moves and then the filters, each in the order in which the bodies or the colliders joined,
/// where a world takes them in the order in which they were made. Nothing is told to or of a collider that is
/// buried, or whose object or an ancestor of it is being destroyed: that is asked before each behaviour is
/// told, so a hook's `Destroy()` and `DestroyNow()` leave the same trace. The filter is asked once for each
/// pair's moment, before either side is told, as a world's one callback tells both: a moment of two that it
/// keeps apart is told to neither, and a hook of the first side that narrows it still leaves the second told.
/// So a contact that ends while either is going, or while the filter refuses the two, is told to neither,
/// whatever ended it.
///
/// The scene stays the master: each step begins by catching up with what was moved, scaled, hidden or
/// destroyed, and with each collider's filter, its `meets`, its object's layer and what it ignores, as a
/// world refilters a fixture whose filter is set: narrowed, a contact ends in that step; widened, the two
/// begin in the step in which a world's would, for filter changes made between steps. A contact hook's
/// change is caught up with at the next step, as one made after the step that told it; a world weighs a
/// widening within that step, so one made there begins up to one step after a world's. Bodies move as
/// Box2D moves a body that nothing pushes.
///
/// A world would pair up every two of a crowd that meets nothing, only for the filter to turn them down.
/// A trigger that meets nothing when it joins is passive: only the colliders that are not look for it, until
/// a step sees its `meets` name a layer, and from that step on it looks as they do.
class PhysicsWorld : public Sole<PhysicsWorld> {
public:
    void Join(Body& body);
    void Join(Collider& collider);
    /// A joined body or collider is being destroyed: the next step looks for what has gone.
    void NoteDeparture() { _anyDeparted = true; }
    void Step();
    Collider* CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) const;

private:
    /// What decides whether two colliders may meet. Ignoring only ever grows, so its count marks a change.
    struct Filter {
        Layers meets;
        Layers layer;
        std::size_t ignored = 0;

        bool operator==(const Filter&) const = default;
    };
    struct ColliderLink {
        Ref<Collider> collider;
        Ref<Body> body;
        b2CircleShape circle;
        bool onBody = false;
        bool sensor = true;
        bool passive = false;
        /// As the last step saw it, so that a change either way is weighed again.
        Filter filter;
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
        /// Its place among the last report's touches, if it touched then.
        std::optional<std::size_t> touch;
    };
    using Contacts = std::list<ContactLink>;
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    /// A contact that touched when a step reported, in the order told.
    struct Touch {
        Pair pair;
        Contact::Moment moment;
        /// Not for a Begin that the filter refused: the contact begins when the filter next lets it.
        bool begun = true;
        /// The next report found it touching still.
        bool lasts = false;
    };

    static b2Transform PlacementOf(const Body& body);
    static bool MayMeet(const Collider* first, const Collider* second);
    static bool MayMeet(const ColliderLink& first, const ColliderLink& second);
    static bool Touching(const ColliderLink& first, const ColliderLink& second);
    static Filter FilterOf(const Collider& collider);
    /// Neither is buried nor on its way.
    static bool Heard(const Ref<Collider>& collider, const Ref<Collider>& other);
    /// Whether the filter let the moment be told.
    static bool Report(const Pair& pair, Contact::Moment moment);
    static void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, Contact::Moment moment);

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
    std::vector<Touch> _touches;
    std::vector<Touch> _touchedBefore;
    bool _newContacts = false;
    bool _anyDeparted = false;
};
