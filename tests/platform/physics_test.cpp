#include "platform/physics/physics.h"

#include "platform/probe.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Feeler : Behaviour {
    Trace felt;
    bool destroysWhatItMeets = false;

    void OnContact(const Contact& contact) override {
        if (contact.moment == Contact::Moment::Stay) return;
        felt.push_back((contact.moment == Contact::Moment::Begin ? "+" : "-") + contact.other.Object().name);
        if (destroysWhatItMeets) contact.other.Object().DestroyNow();
    }
};

struct PhysicsTest : testing::Test {
    TestEngine engine;
    const Layers foes = Layers::Named("Foes");
    SceneObject& missile = Scenes::NewObject("missile");
    Body& body = missile.Add<Body>(Body::Kind::Kinematic);
    Collider& tip = missile.Add<Collider>(0.2F);
    Feeler& feeler = missile.Add<Feeler>();

    PhysicsTest() { tip.meets = foes; }

    Collider& Foe(const std::string& name, Vec2 position) {
        SceneObject& foe = Scenes::NewObject(name, position);
        foe.layer = foes;
        foe.Add<Body>(Body::Kind::Dynamic);
        return foe.Add<Collider>(0.3F);
    }
};

TEST_F(PhysicsTest, ASensorReportsEachPassageOnceExceptWhatItIgnores) {
    Foe("near", {1, 0});
    tip.Ignore(Foe("ignored", {2, 0}));
    Foe("friend", {3, 0}).Object().layer = {};
    Foe("far", {4, 0});
    body.SetVelocity({5, 0});
    engine.RunFor(1);
    EXPECT_THAT(feeler.felt, ElementsAre("+near", "-near", "+far", "-far"));
    EXPECT_NEAR(missile.Position().x, 5, 1e-3);
}

TEST_F(PhysicsTest, AGrowingSensorFindsWhatStandsStillAndMayDestroyIt) {
    Foe("still", {2, 0});
    feeler.destroysWhatItMeets = true;
    engine.RunFor(2);
    EXPECT_THAT(feeler.felt, testing::IsEmpty());
    missile.SetScale(10);
    engine.RunFor(0.2F);
    EXPECT_THAT(feeler.felt, ElementsAre("+still"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayersEvenFromInside) {
    Collider& near = Foe("near", {1, 0});
    Collider& far = Foe("far", {2, 0});
    engine.RunFor(0.1F);
    EXPECT_EQ(Physics::CastRay({-1, 0}, {1, 0}, 5, foes), &near);
    EXPECT_EQ(Physics::CastRay({2, 0}, {0, 1}, 0.1F, foes), &far);
    EXPECT_EQ(Physics::CastRay({-1, 0}, {1, 0}, 1.5F, foes), nullptr);
}

}  // namespace
