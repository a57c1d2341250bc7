#include "platform/physics/physics_world.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace {

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

template <class Items, class Item> bool Contains(const Items& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

b2AABB BoundsOf(const b2CircleShape& circle, const b2Transform& placement) {
    b2AABB bounds{};
    circle.ComputeAABB(&bounds, placement, 0);
    return bounds;
}

}  // namespace

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return MayMeet(LinkOf(*first).collider.Get(), LinkOf(*second).collider.Get());
    }
};

const b2CircleShape& PhysicsWorld::ColliderLink::Circle() const {
    return mirror != nullptr ? static_cast<const b2CircleShape&>(*mirror->GetShape()) : circle;
}

/// Without a body of its own, the collider's own object carries it, and its placement stands for both.
void PhysicsWorld::ColliderLink::Reshape() {
    b2CircleShape& shape = mirror != nullptr ? static_cast<b2CircleShape&>(*mirror->GetShape()) : circle;
    const Affine& placement = collider->Object().ToWorld();
    const Vec2 stretch = placement.Stretch();
    shape.m_radius = std::max(collider->radius * std::max(stretch.x, stretch.y), b2_linearSlop);
    shape.m_p = ToBox2d(onBody ? Vec2{0} : placement.origin - body->Object().Position());
}

b2Transform PhysicsWorld::ColliderLink::Placement() const {
    return body->_mirror != nullptr ? body->_mirror->GetTransform()
                                    : b2Transform{ToBox2d(body->_placed), b2Rot{0}};
}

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

bool PhysicsWorld::MayMeet(const Collider* first, const Collider* second) {
    if (first == nullptr || second == nullptr) return false;
    const auto ignores = [](const Collider& one, const Collider& other) {
        return std::ranges::any_of(one._ignored,
                                   [&](const auto& ignored) { return ignored.Get() == &other; });
    };
    return (first->meets.Includes(second->Object().layer) || second->meets.Includes(first->Object().layer)) &&
           !ignores(*first, *second) && !ignores(*second, *first);
}

/// Box2D's own rules for a pair of fixtures, then the filter's.
bool PhysicsWorld::MayMeet(const ColliderLink& active, const ColliderLink& passive) {
    const Body& first = *active.body;
    const Body& second = *passive.body;
    return &first != &second && (first._kind == Body::Kind::Dynamic || second._kind == Body::Kind::Dynamic) &&
           MayMeet(active.collider.Get(), passive.collider.Get());
}

void PhysicsWorld::Join(Body& body) {
    if (body._joined) return;
    _bodies.push_back({body});
    body._joined = true;
    body._placed = body.Object().Position();
}

b2Body& PhysicsWorld::MirrorOf(Body& body) {
    if (body._mirror != nullptr) return *body._mirror;
    b2BodyDef definition;
    definition.type = body._kind == Body::Kind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToBox2d(body.Object().Position());
    definition.fixedRotation = true;
    body._mirror = _world->CreateBody(&definition);
    // The body has most likely just joined.
    std::find_if(_bodies.rbegin(), _bodies.rend(), [&](const BodyLink& link) {
        return link.body.Get() == &body;
    })->mirror = body._mirror;
    return *body._mirror;
}

void PhysicsWorld::Join(Collider& collider) {
    Body* body = collider.Object().FindUpwards<Body>();
    if (body == nullptr) body = &collider.Object().Add<Body>(Body::Kind::Kinematic);
    Join(*body);
    const bool onBody = &body->Object() == &collider.Object();
    ColliderLink link{.collider = collider, .body = body, .circle = {}, .onBody = onBody};
    link.Reshape();
    collider._joined = true;
    if (collider.isTrigger && collider.meets == Layers{}) {
        _passive.push_back(std::move(link));
        return;
    }

    ColliderLink& active = _active.emplace_back(std::move(link));
    b2FixtureDef definition;
    definition.shape = &active.circle;
    definition.isSensor = collider.isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&active);
    active.mirror = MirrorOf(*body).CreateFixture(&definition);
}

void PhysicsWorld::Step() {
    constexpr int VelocityIterations = 4;
    constexpr int PositionIterations = 2;
    DropDestroyed();
    CatchUp();
    MeetPassive();
    _world->Step(Clock::FixedStep, VelocityIterations, PositionIterations);
    MoveObjects();
    ReportContacts();
}

void PhysicsWorld::DropDestroyed() {
    if (!std::exchange(_anyDeparted, false)) return;
    std::erase_if(_bodies, [this](const BodyLink& link) {
        if (!link.body && link.mirror != nullptr) _world->DestroyBody(link.mirror);
        return !link.body;
    });
    _active.remove_if([](const ColliderLink& link) {
        if (link.body && !link.collider) link.body->_mirror->DestroyFixture(link.mirror);
        return !link.body || !link.collider;
    });
    std::erase_if(_passive, [](const ColliderLink& link) { return !link.body || !link.collider; });
}

void PhysicsWorld::CatchUp() {
    for (const auto& [body, mirror] : _bodies) {
        if (mirror == nullptr) continue;
        const Vec2 position = body->Object().Position();
        if (position != FromBox2d(mirror->GetPosition())) mirror->SetTransform(ToBox2d(position), 0);
        mirror->SetEnabled(body->IsRunning());
        mirror->SetLinearVelocity(ToBox2d(
            body->_destination ? (*body->_destination - position) / Clock::FixedStep : body->_velocity));
    }
    for (ColliderLink& link : _active) link.Reshape();
    for (ColliderLink& link : _passive) link.Reshape();
}

// Where Box2D would compare two sensors, it asks whether their shapes overlap at the start of the step.
void PhysicsWorld::MeetPassive() {
    _passiveTouching.clear();
    for (ColliderLink& active : _active) {
        if (!active.mirror->GetBody()->IsEnabled() || !active.collider->IsRunning()) continue;
        const b2Transform placement = active.Placement();
        const b2AABB bounds = BoundsOf(active.Circle(), placement);
        for (ColliderLink& passive : _passive) {
            if (!passive.body->IsRunning() || !passive.collider->IsRunning()) continue;
            // Where a step would begin, even if it was moved since the last one.
            const b2Transform passivePlacement{ToBox2d(passive.body->Object().Position()), b2Rot{0}};
            if (b2TestOverlap(bounds, BoundsOf(passive.circle, passivePlacement)) &&
                MayMeet(active, passive) &&
                b2TestOverlap(&active.Circle(), 0, &passive.circle, 0, placement, passivePlacement))
                _passiveTouching.push_back({active.collider, passive.collider});
        }
    }
}

void PhysicsWorld::MoveObjects() {
    for (const auto& [body, mirror] : _bodies) {
        const Vec2 position = body->Object().Position();
        const std::optional<Vec2> destination = std::exchange(body->_destination, std::nullopt);
        Vec2 next = position;
        if (mirror != nullptr) {
            next = FromBox2d(mirror->GetPosition());
            if (!destination) body->_velocity = FromBox2d(mirror->GetLinearVelocity());
        } else if (body->IsRunning()) {
            // As Box2D integrates a body that nothing pushes, to the last bit.
            next += Clock::FixedStep *
                    (destination ? (*destination - position) / Clock::FixedStep : body->_velocity);
        }
        body->_placed = next;
        body->_lastStride = next - position;
        if (body->_lastStride != Vec2{0}) body->Object().SetPosition(next);
    }
}

/// After the step, because a hook may destroy what Box2D is working on. Box2D's own pairs come first, newest
/// first, then the passive ones: each active collider's in the order in which they joined.
void PhysicsWorld::ReportContacts() {
    // Last step's pairs move aside, and both lists keep their memory from step to step.
    std::vector<Pair>& before = _touchedBefore;
    std::vector<Pair>& touching = _touching;
    std::swap(before, touching);
    touching.clear();
    for (b2Contact* contact = _world->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        Collider* first = LinkOf(*contact->GetFixtureA()).collider.Get();
        Collider* second = LinkOf(*contact->GetFixtureB()).collider.Get();
        if (!MayMeet(first, second))
            contact->GetFixtureA()->Refilter();
        else if (contact->IsTouching() && first->IsRunning() && second->IsRunning())
            touching.push_back({first, second});
    }
    touching.insert(touching.end(), _passiveTouching.begin(), _passiveTouching.end());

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
    const b2Vec2 start = ToBox2d(origin);
    const b2Vec2 end = ToBox2d(origin + Direction(direction) * length);
    const b2AABB reach{b2Min(start, end), b2Max(start, end)};
    Collider* nearest = nullptr;
    float nearestFraction = 2;
    const auto test = [&](const ColliderLink& link) {
        Collider* collider = link.collider.Get();
        if (collider == nullptr || !link.body || !collider->IsRunning() ||
            !layers.Includes(collider->Object().layer))
            return;
        const b2Transform placement = link.Placement();
        if (!b2TestOverlap(reach, BoundsOf(link.Circle(), placement))) return;
        b2RayCastOutput hit{};
        const bool meets = link.Circle().TestPoint(placement, start) ||
                           link.Circle().RayCast(&hit, {start, end, 1}, placement, 0);
        if (meets && hit.fraction < nearestFraction) {
            nearest = collider;
            nearestFraction = hit.fraction;
        }
    };
    // Of two as near, the first to join, as with contacts.
    std::ranges::for_each(_active, test);
    std::ranges::for_each(_passive, test);
    return nearest;
}
