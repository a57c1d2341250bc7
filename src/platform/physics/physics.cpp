/*
 * Enters bodies and colliders into the physics world at their first frame and reports their
 * departure if they had joined.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/timing/clock.h"

#include <algorithm>

void Body::OnFirstFrame() { PhysicsWorld::Current().Join(*this); }

void Body::OnDestroy() {
    if (_joined) PhysicsWorld::Current().NoteDeparture();
}

void Body::Modify(DrawState& state) const {
    // The object already stands where the step ends, so it is drawn back: a stride of 10 at
    // progress 0.25 shows it 7.5 short.
    state.nudge = state.nudge * Affine::Of(_lastStride * (FrameClock::Current().StepProgress() - 1));
}

void Collider::OnFirstFrame() { PhysicsWorld::Current().Join(*this); }

void Collider::OnDestroy() {
    if (_joined) PhysicsWorld::Current().NoteDeparture();
}

void Collider::Ignore(Collider& other) {
    // Inserting here keeps the list sorted, as the world's binary search requires.
    _ignored.insert(std::ranges::upper_bound(_ignored, other.Life()), other.Life());
}

Collider* Physics::CastRay(Vec2 origin, Vec2 direction, float length, Layers layers) {
    return PhysicsWorld::Current().CastRay(origin, direction, length, layers);
}
