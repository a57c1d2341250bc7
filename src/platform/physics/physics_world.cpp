#include "platform/physics/physics_world.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

/// Bodies never turn.
b2Transform At(Vec2 position) { return {ToBox2d(position), b2Rot{0}}; }

/// Buried already, or on its way, by whatever path.
bool Going(const Ref<Collider>& collider) { return !collider || collider->Object().IsBeingDestroyed(); }

b2AABB BoundsOf(const b2CircleShape& circle, const b2Transform& placement) {
    b2AABB bounds{};
    circle.ComputeAABB(&bounds, placement, 0);
    return bounds;
}

/// Visits the tree's proxies whose boxes overlap `box`, always in the same order.
template <class Visit> void Query(const b2DynamicTree& tree, const b2AABB& box, Visit visit) {
    struct Visitor {
        Visit& visit;
        bool QueryCallback(std::int32_t proxy) {
            visit(proxy);
            return true;
        }
    } visitor{visit};
    tree.Query(&visitor, box);
}

/// Each proxy's place among all of them in the order in which every query meets them.
std::vector<std::int32_t> PlacesInTree(const b2DynamicTree& tree) {
    std::vector<std::int32_t> places;
    constexpr float Far = std::numeric_limits<float>::max();
    Query(tree, {{-Far, -Far}, {Far, Far}}, [&, next = 0](std::int32_t proxy) mutable {
        if (std::cmp_greater_equal(proxy, places.size())) places.resize(static_cast<std::size_t>(proxy) + 1);
        places[static_cast<std::size_t>(proxy)] = next++;
    });
    return places;
}

}  // namespace

/// Without a body of its own, the collider's own object carries it, and its placement stands for both.
void PhysicsWorld::ColliderLink::Reshape() {
    const Affine& placement = collider->Object().ToWorld();
    const Vec2 stretch = placement.Stretch();
    circle.m_radius = std::max(collider->radius * std::max(stretch.x, stretch.y), b2_linearSlop);
    circle.m_p = ToBox2d(onBody ? Vec2{0} : placement.origin - body->Object().Position());
}

b2Transform PhysicsWorld::PlacementOf(const Body& body) { return At(body._placed); }

/// From the newest end, where a body that has just joined stands.
PhysicsWorld::BodyLink& PhysicsWorld::LinkOf(const Body& body) {
    return *std::ranges::find(_bodies.rbegin(), _bodies.rend(), &body,
                              [](const BodyLink& link) { return link.body.Get(); });
}

PhysicsWorld::Filter PhysicsWorld::FilterOf(const Collider& collider) {
    return {.meets = collider.meets, .layer = collider.Object().layer, .ignored = collider._ignored.size()};
}

PhysicsWorld::ColliderLink& PhysicsWorld::LinkAt(std::int32_t proxy) const {
    return *static_cast<ColliderLink*>(_tree.GetUserData(proxy));
}

bool PhysicsWorld::MayMeet(const Collider* first, const Collider* second) {
    if (first == nullptr || second == nullptr) return false;
    const auto ignores = [](const Collider& one, const Collider& other) {
        return std::ranges::binary_search(one._ignored, other.Life());
    };
    return (first->meets.Includes(second->Object().layer) || second->meets.Includes(first->Object().layer)) &&
           !ignores(*first, *second) && !ignores(*second, *first);
}

/// Box2D's own rule for two bodies, then the filter's.
bool PhysicsWorld::MayMeet(const ColliderLink& first, const ColliderLink& second) {
    return (first.body->_kind == Body::Kind::Dynamic || second.body->_kind == Body::Kind::Dynamic) &&
           MayMeet(first.collider.Get(), second.collider.Get());
}

bool PhysicsWorld::Touching(const ColliderLink& first, const ColliderLink& second) {
    const b2Transform placement = PlacementOf(*first.body);
    const b2Transform otherPlacement = PlacementOf(*second.body);
    if (first.sensor || second.sensor)
        return b2TestOverlap(&first.circle, 0, &second.circle, 0, placement, otherPlacement);
    b2Manifold manifold{};
    b2CollideCircles(&manifold, &first.circle, placement, &second.circle, otherPlacement);
    return manifold.pointCount > 0;
}

void PhysicsWorld::Join(Body& body) {
    if (body._joined) return;
    _bodies.push_back({body});
    body._joined = true;
    body._placed = body.Object().Position();
}

void PhysicsWorld::Join(Collider& collider) {
    Body* body = collider.Object().FindUpwards<Body>();
    if (body == nullptr) body = &collider.Object().Add<Body>(Body::Kind::Kinematic);
    Join(*body);
    BodyLink& owner = LinkOf(*body);
    ColliderLink& link = _colliders.emplace_back(ColliderLink{
        .collider = collider,
        .body = body,
        .circle = {},
        .onBody = &body->Object() == &collider.Object(),
        .sensor = collider.isTrigger,
        .passive = collider.isTrigger && collider.meets == Layers{},
        .filter = FilterOf(collider),
    });
    link.Reshape();
    collider._joined = true;
    owner.colliders.push_back(&link);
    if (!link.passive) _meeting.push_back(&link);
    if (owner.enabled) Place(link);
    _newContacts = true;
}

void PhysicsWorld::Place(ColliderLink& link) {
    link.proxy = _tree.CreateProxy(BoundsOf(link.circle, PlacementOf(*link.body)), &link);
    _moved.push_back(link.proxy);
}

void PhysicsWorld::Unplace(ColliderLink& link) {
    for (auto contact = _contacts.begin(); contact != _contacts.end();)
        contact = contact->first == &link || contact->second == &link ? Destroy(contact) : std::next(contact);
    if (link.proxy == b2_nullNode) return;
    std::ranges::replace(_moved, link.proxy, b2_nullNode);
    _tree.DestroyProxy(std::exchange(link.proxy, b2_nullNode));
}

/// Over the whole way from one placement to the other, as Box2D sweeps a fixture.
void PhysicsWorld::Synchronize(ColliderLink& link, Vec2 from, Vec2 to) {
    if (link.proxy == b2_nullNode) return;
    const b2AABB start = BoundsOf(link.circle, At(from));
    const b2AABB end = BoundsOf(link.circle, At(to));
    b2AABB swept{};
    swept.Combine(start, end);
    if (_tree.MoveProxy(link.proxy, swept, end.GetCenter() - start.GetCenter())) _moved.push_back(link.proxy);
}

// A step goes as Box2D's world goes: a search if colliders joined or jumped, the contacts brought up to
// date where the bodies stand, the move, and a search around what has moved.
void PhysicsWorld::Step() {
    DropDestroyed();
    CatchUp();
    if (std::exchange(_newContacts, false)) FindNewContacts();
    Collide();
    MoveObjects();
    FindNewContacts();
    ReportContacts();
}

void PhysicsWorld::DropDestroyed() {
    if (!std::exchange(_anyDeparted, false)) return;
    std::erase_if(_meeting, [](const ColliderLink* link) { return !link->body || !link->collider; });
    std::erase_if(_bodies, [this](BodyLink& link) {
        if (link.body) return false;
        for (ColliderLink* collider : link.colliders | std::views::reverse) Unplace(*collider);
        return true;
    });
    _colliders.remove_if([this](ColliderLink& link) {
        if (link.body && !link.collider) {
            Unplace(link);
            std::erase(LinkOf(*link.body).colliders, &link);
        }
        return !link.body || !link.collider;
    });
}

void PhysicsWorld::CatchUp() {
    for (BodyLink& link : _bodies) {
        Body& body = *link.body;
        const Vec2 position = body.Object().Position();
        if (position != body._placed) {
            body._placed = position;
            for (ColliderLink* collider : link.colliders | std::views::reverse)
                Synchronize(*collider, position, position);
            _newContacts = true;
        }
        if (link.enabled != body.IsRunning()) {
            link.enabled = body.IsRunning();
            for (ColliderLink* collider : link.colliders | std::views::reverse)
                link.enabled ? Place(*collider) : Unplace(*collider);
            _newContacts = _newContacts || link.enabled;
        }
    }
    for (ColliderLink& link : _colliders) {
        link.Reshape();
        if (const Filter filter = FilterOf(*link.collider); filter != link.filter) {
            link.filter = filter;
            Refilter(link);
        }
    }
}

// As Box2D's broad phase pairs what has moved. Around a passive collider it would meet its whole crowd,
// only for the filter to turn each one down, so that search is narrowed to the colliders that meet
// others, taken in the order in which the tree would have met them.
void PhysicsWorld::FindNewContacts() {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    std::vector<std::int32_t> met;
    std::vector<std::int32_t> order;
    for (const std::int32_t query : _moved) {
        if (query == b2_nullNode) continue;
        const auto consider = [&](std::int32_t other) {
            // Of two that moved, the one with the higher proxy finds their pair, so that it is found once.
            if (other != query && !(_tree.WasMoved(other) && other > query))
                pairs.emplace_back(std::min(query, other), std::max(query, other));
        };
        const b2AABB& box = _tree.GetFatAABB(query);
        if (!LinkAt(query).passive) {
            Query(_tree, box, consider);
            continue;
        }
        met.clear();
        for (const ColliderLink* other : _meeting)
            if (other->proxy != b2_nullNode && b2TestOverlap(_tree.GetFatAABB(other->proxy), box))
                met.push_back(other->proxy);
        if (met.size() > 1) {
            if (order.empty()) order = PlacesInTree(_tree);
            std::ranges::sort(met, {},
                              [&](std::int32_t proxy) { return order[static_cast<std::size_t>(proxy)]; });
        }
        std::ranges::for_each(met, consider);
    }
    for (const auto& [first, second] : pairs) AddPair(LinkAt(first), LinkAt(second));
    for (const std::int32_t proxy : _moved)
        if (proxy != b2_nullNode) _tree.ClearMoved(proxy);
    _moved.clear();
}

void PhysicsWorld::AddPair(ColliderLink& first, ColliderLink& second) {
    // The two arrive in the order of their proxies, which stays while their contact lasts.
    if (first.body == second.body || _paired.contains({first.proxy, second.proxy}) || !MayMeet(first, second))
        return;
    _contacts.push_front({.first = &first, .second = &second});
    _paired.emplace(first.proxy, second.proxy);
}

/// A contact lasts while the two boxes overlap, and touches where the bodies stand before they move.
void PhysicsWorld::Collide() {
    for (auto contact = _contacts.begin(); contact != _contacts.end();) {
        const ColliderLink& first = *contact->first;
        const ColliderLink& second = *contact->second;
        if ((std::exchange(contact->refilter, false) && !MayMeet(first, second)) ||
            !b2TestOverlap(_tree.GetFatAABB(first.proxy), _tree.GetFatAABB(second.proxy))) {
            contact = Destroy(contact);
            continue;
        }
        contact->touching = Touching(first, second);
        ++contact;
    }
}

PhysicsWorld::Contacts::iterator PhysicsWorld::Destroy(Contacts::iterator contact) {
    _paired.erase({contact->first->proxy, contact->second->proxy});
    return _contacts.erase(contact);
}

/// Its contacts are weighed again when the step collides, and it is searched around again at the next search,
/// as Box2D refilters a fixture: a narrowed filter ends a contact, and a widened one finds it.
void PhysicsWorld::Refilter(ColliderLink& link) {
    for (ContactLink& contact : _contacts)
        contact.refilter = contact.refilter || contact.first == &link || contact.second == &link;
    // Once it names a layer it looks for what it meets, and goes on looking, whatever it names later.
    if (link.passive && link.filter.meets != Layers{}) {
        link.passive = false;
        _meeting.push_back(&link);
    }
    if (link.proxy != b2_nullNode) _moved.push_back(link.proxy);
}

/// Each body moves as Box2D moves one that nothing pushes, to the last bit, and its colliders' boxes follow,
/// newest body first, as Box2D lists them.
void PhysicsWorld::MoveObjects() {
    for (BodyLink& link : _bodies | std::views::reverse) {
        Body& body = *link.body;
        const std::optional<Vec2> destination = std::exchange(body._destination, std::nullopt);
        if (!link.enabled) continue;
        const Vec2 from = body._placed;
        b2Vec2 velocity = ToBox2d(destination ? (*destination - from) / Clock::FixedStep : body._velocity);
        const b2Vec2 stride = Clock::FixedStep * velocity;
        if (b2Dot(stride, stride) > b2_maxTranslationSquared) velocity *= b2_maxTranslation / stride.Length();
        body._placed = FromBox2d(ToBox2d(from) + Clock::FixedStep * velocity);
        if (!destination) body._velocity = FromBox2d(velocity);
        for (ColliderLink* collider : link.colliders | std::views::reverse)
            Synchronize(*collider, from, body._placed);
    }
    for (const BodyLink& link : _bodies) {
        Body& body = *link.body;
        body._lastStride = body._placed - body.Object().Position();
        if (body._lastStride != Vec2{0}) body.Object().SetPosition(body._placed);
    }
}

/// After the step, because a hook may destroy what is being worked on. Each contact that touched keeps its
/// place among the last report's touches, so that sorting them into Begin, Stay and End costs the same for
/// each at any crowd size.
void PhysicsWorld::ReportContacts() {
    // Last step's touches move aside, and both lists keep their memory from step to step.
    std::swap(_touchedBefore, _touches);
    _touches.clear();
    for (ContactLink& contact : _contacts) {
        const std::optional<std::size_t> before = std::exchange(contact.touch, std::nullopt);
        Collider& first = *contact.first->collider;
        Collider& second = *contact.second->collider;
        if (!contact.touching || !first.IsRunning() || !second.IsRunning()) continue;
        bool begun = false;
        if (before) {
            Touch& last = _touchedBefore[*before];
            last.lasts = true;
            begun = last.begun;
        }
        contact.touch = _touches.size();
        _touches.push_back(
            {.pair = {first, second}, .moment = begun ? Contact::Moment::Stay : Contact::Moment::Begin});
    }
    for (Touch& touch : _touches)
        touch.begun = Report(touch.pair, touch.moment) || touch.moment == Contact::Moment::Stay;
    for (const Touch& touch : _touchedBefore)
        if (touch.begun && !touch.lasts) Report(touch.pair, Contact::Moment::End);
}

/// The filter is asked once for the moment, as a world's one callback tells both: a hook of the first that
/// narrows it leaves the second told all the same.
bool PhysicsWorld::Report(const Pair& pair, Contact::Moment moment) {
    if (!MayMeet(pair.first.Get(), pair.second.Get())) return false;
    Tell(pair.first, pair.second, moment);
    Tell(pair.second, pair.first, moment);
    return true;
}

bool PhysicsWorld::Heard(const Ref<Collider>& collider, const Ref<Collider>& other) {
    return !Going(collider) && !Going(other);
}

/// Asked again before each behaviour is told, since any hook may destroy either.
void PhysicsWorld::Tell(const Ref<Collider>& collider, const Ref<Collider>& other, Contact::Moment moment) {
    if (!Heard(collider, other)) return;
    const Contact contact{moment, collider->isTrigger || other->isTrigger, *other};
    const auto tell = [&](const SceneObject& object) {
        for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
            Behaviour& behaviour = *object.Behaviours()[i];
            if (behaviour.IsRunning() && behaviour._stage == Behaviour::Stage::Started &&
                Heard(collider, other))
                Guarded(object.name, [&] { behaviour.OnContact(contact); });
        }
    };
    // Both are found first: a hook may bury them, though they stay readable until the frame's end.
    const SceneObject& own = collider->Object();
    const Body* body = own.FindUpwards<Body>();
    const SceneObject* carrier = body != nullptr ? &body->Object() : nullptr;
    tell(own);
    if (carrier != nullptr && carrier != &own) tell(*carrier);
}

/// Of two as near, the first that the tree meets, as Box2D's world would answer.
Collider* PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) const {
    const b2Vec2 start = ToBox2d(origin);
    const b2Vec2 end = ToBox2d(origin + Direction(direction) * length);
    Collider* nearest = nullptr;
    float nearestFraction = 2;
    Query(_tree, {b2Min(start, end), b2Max(start, end)}, [&](std::int32_t proxy) {
        const ColliderLink& link = LinkAt(proxy);
        Collider* collider = link.collider.Get();
        if (collider == nullptr || !link.body || !collider->IsRunning() ||
            !layers.Includes(collider->Object().layer))
            return;
        const b2Transform placement = PlacementOf(*link.body);
        b2RayCastOutput hit{};
        const bool meets = link.circle.TestPoint(placement, start) ||
                           link.circle.RayCast(&hit, {start, end, 1}, placement, 0);
        if (meets && hit.fraction < nearestFraction) {
            nearest = collider;
            nearestFraction = hit.fraction;
        }
    });
    return nearest;
}
