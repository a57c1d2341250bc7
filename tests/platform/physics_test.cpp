#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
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

TEST(PhysicsCrowd, ACrowdMeetsShotsInTheOrderOfTheFullSearch) {
    // A crowd that meets nothing of its own walks onto shots that meet it, which stand in pairs on one
    // spot, so that one member often comes upon two at once.
    const auto trace = [](bool searchesCrowdApart) {
        PhysicsWorld::searchesCrowdApart = searchesCrowdApart;
        TestEngine engine;
        const Layers crowd = Layers::Named("Crowd");
        for (int i = 0; i < 240; ++i) {
            const int row = i / 12;
            const Vec2 at{static_cast<float>(i % 12) * 0.25F, 1 + static_cast<float>(row) * 0.2F};
            SceneObject& member = Scenes::NewObject("c" + std::to_string(i), at);
            member.layer = crowd;
            member.Add<Body>(Body::Kind::Dynamic).SetVelocity({0, -1});
            member.Add<Collider>(0.3F);
        }
        struct Recorder : Behaviour {
            Trace* felt = nullptr;
            void OnContact(const Contact& contact) override {
                if (contact.moment == Contact::Moment::Stay) return;
                felt->push_back(Object().name + (contact.moment == Contact::Moment::Begin ? "+" : "-") +
                                contact.other.Object().name);
            }
        };
        Trace felt;
        for (int i = 0; i < 12; ++i) {
            const int spot = i / 2;
            SceneObject& shot =
                Scenes::NewObject("s" + std::to_string(i), Vec2{0.5F * static_cast<float>(spot), 0});
            shot.Add<Body>(Body::Kind::Kinematic);
            shot.Add<Collider>(0.2F).meets = crowd;
            shot.Add<Recorder>().felt = &felt;
        }
        engine.RunFor(3);
        PhysicsWorld::searchesCrowdApart = true;
        return felt;
    };
    const Trace apart = trace(true);
    EXPECT_GT(apart.size(), 1000U);
    EXPECT_EQ(apart, trace(false));
}

}  // namespace
