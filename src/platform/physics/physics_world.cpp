#include "platform/physics/physics_world.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

template <class Items, class Item> bool Contains(const Items& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

/// Without a body, the collider's own object carries it, and its placement stands for both.
void Reshape(b2CircleShape& circle, const Collider& collider, const Body* body) {
    const Affine& placement = collider.Object().ToWorld();
    const Vec2 stretch = placement.Stretch();
    circle.m_radius = std::max(collider.radius * std::max(stretch.x, stretch.y), b2_linearSlop);
    circle.m_p = ToBox2d(placement.origin - (body != nullptr ? body->Object().Position() : placement.origin));
}

struct FixtureGatherer : b2QueryCallback {
    std::vector<b2Fixture*> found;

    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

/// The leaves of a tree in the order in which every query meets them.
struct LeafOrder {
    std::vector<std::int32_t> rank;
    std::int32_t next = 0;

    bool QueryCallback(std::int32_t proxy) {
        if (static_cast<std::size_t>(proxy) >= rank.size()) rank.resize(static_cast<std::size_t>(proxy) + 1);
        rank[static_cast<std::size_t>(proxy)] = next++;
        return true;
    }
};

}  // namespace

// Box2D's search meets every overlapping pair of fat boxes in a crowd, quadratic in its density, and the
// filter then turns each down. This stands in for it by way of the dynamic linker. A moving member of the
// crowd is matched only against the few colliders outside it, in the order in which the tree would have
// met them; any other moving proxy queries the tree as before. Only pairs that the filter would refuse
// are left out, so contacts arise as and in the order they did.
template <> void b2BroadPhase::UpdatePairs<b2ContactManager>(b2ContactManager* callback) {
    const PhysicsWorld* const world = PhysicsWorld::stepping;
    const PhysicsWorld::Crowd* const crowd =
        world != nullptr && &world->_world->GetContactManager().m_broadPhase == this && world->_crowd.layer
            ? &world->_crowd
            : nullptr;
    const auto isInCrowd = [&](std::int32_t proxy) {
        const auto& fixtureProxy = *static_cast<const b2FixtureProxy*>(m_tree.GetUserData(proxy));
        return crowd->Includes(PhysicsWorld::LinkOf(*fixtureProxy.fixture));
    };
    std::optional<LeafOrder> order;
    std::vector<std::int32_t> met;

    m_pairCount = 0;
    for (std::int32_t i = 0; i < m_moveCount; ++i) {
        m_queryProxyId = m_moveBuffer[i];
        if (m_queryProxyId == e_nullProxy) continue;
        const b2AABB& fatAABB = m_tree.GetFatAABB(m_queryProxyId);
        if (crowd == nullptr || !isInCrowd(m_queryProxyId)) {
            m_tree.Query(this, fatAABB);
            continue;
        }
        met.clear();
        for (const std::int32_t other : crowd->others)
            if (b2TestOverlap(m_tree.GetFatAABB(other), fatAABB)) met.push_back(other);
        if (met.size() > 1) {
            if (!order) {
                order.emplace();
                constexpr float Far = std::numeric_limits<float>::max();
                m_tree.Query(&*order, b2AABB{{-Far, -Far}, {Far, Far}});
            }
            std::ranges::sort(met, {}, [&](std::int32_t proxy) { return order->rank[proxy]; });
        }
        for (const std::int32_t other : met) QueryCallback(other);
    }

    for (std::int32_t i = 0; i < m_pairCount; ++i) {
        const b2Pair& pair = m_pairBuffer[i];
        callback->AddPair(m_tree.GetUserData(pair.proxyIdA), m_tree.GetUserData(pair.proxyIdB));
    }
    for (std::int32_t i = 0; i < m_moveCount; ++i)
        if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
    m_moveCount = 0;
}

// Box2D times each island of a step for a profile that nobody reads, and in a crowd that touches nobody
// each enemy is an island of its own: a clock read costs more than solving it. These stand in for the
// library's timer, which calls into it by way of the dynamic linker.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return MayMeet(LinkOf(*first), LinkOf(*second));
    }
};

PhysicsWorld::PhysicsWorld()
    : _filter(std::make_unique<Filter>()), _world(std::make_unique<b2World>(b2Vec2{0, 0})) {
    _world->SetContactFilter(_filter.get());
    // A sleeping body would not notice that its sensor has grown.
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::ColliderLink& PhysicsWorld::LinkOf(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<ColliderLink*>(fixture.GetUserData().pointer);
}

Collider* PhysicsWorld::ColliderOf(b2Fixture& fixture) { return LinkOf(fixture).collider.Get(); }

bool PhysicsWorld::MayMeet(const Collider* first, const Collider* second) {
    if (first == nullptr || second == nullptr) return false;
    const auto ignores = [](const Collider& one, const Collider& other) {
        return std::ranges::any_of(one._ignored,
                                   [&](const auto& ignored) { return ignored.Get() == &other; });
    };
    return (first->meets.Includes(second->Object().layer) || second->meets.Includes(first->Object().layer)) &&
           !ignores(*first, *second) && !ignores(*second, *first);
}

bool PhysicsWorld::MayMeet(const ColliderLink& first, const ColliderLink& second) {
    if (!first.meets.Includes(second.layer) && !second.meets.Includes(first.layer)) return false;
    return first.ignoresAny || second.ignoresAny ? MayMeet(first.collider.Get(), second.collider.Get())
                                                 : first.collider && second.collider;
}

void PhysicsWorld::Join(Body& body) {
    if (body._body != nullptr) return;
    b2BodyDef definition;
    definition.type = body._kind == Body::Kind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToBox2d(body.Object().Position());
    definition.fixedRotation = true;
    body._body = _world->CreateBody(&definition);
    _bodies.push_back({body, body._body});
}

void PhysicsWorld::Join(Collider& collider) {
    Body* body = collider.Object().FindUpwards<Body>();
    if (body == nullptr) body = &collider.Object().Add<Body>(Body::Kind::Kinematic);
    Join(*body);

    const bool onBody = &body->Object() == &collider.Object();
    b2CircleShape circle;
    Reshape(circle, collider, onBody ? nullptr : body);
    ColliderLink& link =
        _colliders.emplace_back(ColliderLink{.collider = collider, .body = body, .onBody = onBody});
    b2FixtureDef definition;
    definition.shape = &circle;
    definition.isSensor = collider.isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&link);
    link.mirror = body->_body->CreateFixture(&definition);
    link.circle = static_cast<b2CircleShape*>(link.mirror->GetShape());
    collider._joined = true;
}

void PhysicsWorld::Step() {
    constexpr int VelocityIterations = 4;
    constexpr int PositionIterations = 2;
    DropDestroyed();
    CatchUp();
    GatherCrowd();
    // Cleared however the step ends, for the world may be gone by the next search.
    const std::unique_ptr<const PhysicsWorld, void (*)(const PhysicsWorld*)> during{
        stepping = this, [](const PhysicsWorld*) { stepping = nullptr; }};
    _world->Step(Clock::FixedStep, VelocityIterations, PositionIterations);
    MoveObjects();
    ReportContacts();
}

void PhysicsWorld::DropDestroyed() {
    if (!std::exchange(_anyDeparted, false)) return;
    std::erase_if(_bodies, [this](const BodyLink& link) {
        if (!link.body) _world->DestroyBody(link.mirror);
        return !link.body;
    });
    _colliders.remove_if([](const ColliderLink& link) {
        if (link.body && !link.collider) link.body->_body->DestroyFixture(link.mirror);
        return !link.body || !link.collider;
    });
}

void PhysicsWorld::CatchUp() {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const auto& [body, mirror] = _bodies[i];
        const Vec2 position = body->Object().Position();
        if (position != FromBox2d(mirror->GetPosition())) mirror->SetTransform(ToBox2d(position), 0);
        mirror->SetEnabled(body->IsRunning());
        mirror->SetLinearVelocity(ToBox2d(
            body->_destination ? (*body->_destination - position) / Clock::FixedStep : body->_velocity));
    }
    for (ColliderLink& link : _colliders) {
        Reshape(*link.circle, *link.collider, link.onBody ? nullptr : &*link.body);
        link.layer = link.collider->Object().layer;
        link.meets = link.collider->meets;
        link.ignoresAny = !link.collider->_ignored.empty();
        Census(link);
    }
}

void PhysicsWorld::Census(const ColliderLink& link) {
    if (link.meets.Includes(link.layer)) {
        _selfMeeting.push_back(&link);
        return;
    }
    auto group = std::ranges::find(_groups, link.layer, &Group::layer);
    if (group == _groups.end()) group = _groups.insert(group, {.layer = link.layer, .links = {}});
    group->links.push_back(&link);
}

void PhysicsWorld::GatherCrowd() {
    const auto size = [](const Group& group) { return group.links.size(); };
    const auto largest = std::ranges::max_element(_groups, {}, size);
    _crowd.layer.reset();
    _crowd.others.clear();
    if (searchesCrowdApart && largest != _groups.end() &&
        _colliders.size() - largest->links.size() <= Crowd::MostOthers) {
        _crowd.layer = largest->layer;
        const auto addOthers = [this](const std::vector<const ColliderLink*>& links) {
            for (const ColliderLink* link : links) {
                // A disabled body's fixtures have no proxies.
                if (!link->mirror->GetBody()->IsEnabled()) continue;
                // A fixture keeps each proxy's box first, so the box's address is the proxy's.
                _crowd.others.push_back(
                    reinterpret_cast<const b2FixtureProxy*>(&link->mirror->GetAABB(0))->proxyId);
            }
        };
        for (const Group& group : _groups)
            if (&group != &*largest) addOthers(group.links);
        addOthers(_selfMeeting);
    }
    for (Group& group : _groups) group.links.clear();
    _selfMeeting.clear();
}

void PhysicsWorld::MoveObjects() {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const auto& [body, mirror] = _bodies[i];
        const Vec2 position = FromBox2d(mirror->GetPosition());
        body->_lastStride = position - body->Object().Position();
        if (!std::exchange(body->_destination, std::nullopt))
            body->_velocity = FromBox2d(mirror->GetLinearVelocity());
        if (body->_lastStride != Vec2{0}) body->Object().SetPosition(position);
    }
}

/// After the step, because a hook may destroy what Box2D is working on.
void PhysicsWorld::ReportContacts() {
    // Last step's pairs move aside, and both lists keep their memory from step to step.
    std::vector<Pair>& before = _touchedBefore;
    std::vector<Pair>& touching = _touching;
    std::swap(before, touching);
    touching.clear();
    for (b2Contact* contact = _world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        Collider* first = ColliderOf(*contact->GetFixtureA());
        Collider* second = ColliderOf(*contact->GetFixtureB());
        if (!MayMeet(first, second))
            contact->GetFixtureA()->Refilter();
        else if (contact->IsTouching() && first->IsRunning() && second->IsRunning())
            touching.push_back({first, second});
    }

    const auto report = [](const Pair& pair, Contact::Moment moment) {
        const auto& [first, second] = pair;
        if (!MayMeet(first.Get(), second.Get())) return;
        Tell(*first, *second, moment);
        if (first && second) Tell(*second, *first, moment);
    };
    for (const Pair& pair : touching)
        report(pair, Contains(before, pair) ? Contact::Moment::Stay : Contact::Moment::Begin);
    for (const Pair& pair : before)
        if (!Contains(touching, pair)) report(pair, Contact::Moment::End);
}

void PhysicsWorld::Tell(Collider& collider, Collider& other, Contact::Moment moment) {
    const Contact contact{moment, collider.isTrigger || other.isTrigger, other};
    const auto tell = [&](const SceneObject& object) {
        for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
            Behaviour& behaviour = *object.Behaviours()[i];
            if (behaviour.IsRunning() && behaviour._stage == Behaviour::Stage::Started)
                Guarded(object.name, [&] { behaviour.OnContact(contact); });
        }
    };
    tell(collider.Object());
    const Body* body = collider.Object().FindUpwards<Body>();
    if (body != nullptr && &body->Object() != &collider.Object()) tell(body->Object());
}

Collider* PhysicsWorld::CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) const {
    const Vec2 end = origin + Direction(direction) * length;
    FixtureGatherer near;
    _world->QueryAABB(&near, {ToBox2d(glm::min(origin, end)), ToBox2d(glm::max(origin, end))});

    Collider* nearest = nullptr;
    float nearestFraction = 2;
    for (b2Fixture* fixture : near.found) {
        Collider* collider = ColliderOf(*fixture);
        if (collider == nullptr || !collider->IsRunning() || !layers.Includes(collider->Object().layer))
            continue;
        b2RayCastOutput hit{};
        const bool meets = fixture->TestPoint(ToBox2d(origin)) ||
                           fixture->RayCast(&hit, {ToBox2d(origin), ToBox2d(end), 1}, 0);
        if (meets && hit.fraction < nearestFraction) {
            nearest = collider;
            nearestFraction = hit.fraction;
        }
    }
    return nearest;
}
