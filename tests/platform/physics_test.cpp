#include "platform/physics/physics.h"

#include "platform/base/random.h"
#include "platform/physics/physics_world.h"
#include "platform/probe.h"
#include "platform/timing/clock.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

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

// Rules may hang on who is told first, so a tie goes by a rule of its own, not by how the world stores them.
TEST_F(PhysicsTest, TiesGoToTheColliderThatJoinedFirst) {
    for (const auto& [name, x] : {std::pair{"middle", 2.0F}, {"far", 3.0F}, {"near", 1.0F}})
        Foe(name, {x, 0});
    engine.RunFor(0.1F);
    missile.SetScale(20);
    engine.RunFor(Clock::FixedStep);
    EXPECT_THAT(feeler.felt, ElementsAre("+middle", "+far", "+near"));

    Collider& outer = Foe("outer", {0.1F, 5});
    Foe("inner", {0, 5});
    engine.RunFor(0.1F);
    EXPECT_EQ(Physics::CastRay({0.05F, 5}, {1, 0}, 1, foes), &outer);
}

TEST_F(PhysicsTest, ABodyThatIsOnlyMetMovesAsBox2DWouldMoveIt) {
    Body& walker = Foe("walker", {0, 0}).Object().Get<Body>();
    Body& stepper = Foe("stepper", {0, 1}).Object().Get<Body>();
    Body& idle = Foe("idle", {0, 2}).Object().Get<Body>();
    engine.RunFor(0.1F);
    walker.SetVelocity({1, -2});
    idle.SetVelocity({1, 0});
    idle.SetEnabled(false);
    engine.RunFor(1);
    stepper.MoveTo({0.5F, 1.5F});
    engine.RunFor(Clock::FixedStep);
    EXPECT_NEAR(walker.Object().Position().x, 1, 0.05F);
    EXPECT_NEAR(walker.Object().Position().y, -2, 0.1F);
    EXPECT_EQ(walker.Velocity(), Vec2(1, -2));
    EXPECT_NEAR(stepper.Object().Position().x, 0.5F, 1e-6F);
    EXPECT_NEAR(stepper.Object().Position().y, 1.5F, 1e-6F);
    EXPECT_EQ(idle.Object().Position(), Vec2(0, 2));
}

// A crowd that meets nothing of its own walks across shots that meet it, and every step the contacts are
// held against a plain overlap check of every pair, as the step began.
TEST(PhysicsCrowd, ACrowdMeetsExactlyTheShotsThatItsCirclesOverlap) {
    TestEngine engine;
    const Layers crowd = Layers::Named("Crowd");
    using Names = std::set<std::pair<std::string, std::string>>;
    struct Member : Behaviour {
        Names* said = nullptr;
        bool steps = false;
        void OnFixedStep() override {
            if (steps) Object().Get<Body>().MoveTo(Object().Position() + Vec2{0, -Clock::FixedStep});
        }
        void OnContact(const Contact& contact) override {
            const std::pair pair{contact.other.Object().name, Object().name};
            if (contact.moment == Contact::Moment::Begin) {
                EXPECT_TRUE(said->insert(pair).second) << pair.first;
            } else if (contact.moment == Contact::Moment::End) {
                EXPECT_EQ(said->erase(pair), 1U) << pair.first;
            }
        }
    };
    Names said;
    std::vector<Collider*> members;
    std::set<const Collider*> kinematic;
    RandomStream random{7};
    for (int i = 0; i < 200; ++i) {
        SceneObject& member =
            Scenes::NewObject("c" + std::to_string(i), Vec2{random.Float(0, 3), random.Float(0.5F, 4)});
        // Some are carried from above, and some cannot meet a shot that is not dynamic either.
        const bool carried = i % 10 == 0;
        SceneObject& holder = carried ? member.AddChild("part", Vec2{0.1F, 0.2F}) : member;
        holder.layer = crowd;
        Body& body = member.Add<Body>(i % 17 == 0 ? Body::Kind::Kinematic : Body::Kind::Dynamic);
        if (i % 2 == 0) body.SetVelocity({0, -1});
        members.push_back(&holder.Add<Collider>(carried ? 0.25F : 0.3F));
        if (i % 17 == 0) kinematic.insert(members.back());
        Member& recorder = member.Add<Member>();
        recorder.said = &said;
        recorder.steps = i % 2 == 1;
    }
    std::vector<Collider*> shots;
    for (int i = 0; i < 8; ++i) {
        SceneObject& shot = Scenes::NewObject("s" + std::to_string(i), Vec2{0.4F * static_cast<float>(i), 0});
        Body& body = shot.Add<Body>(i == 0 ? Body::Kind::Dynamic : Body::Kind::Kinematic);
        if (i % 3 == 1) body.SetVelocity({0.5F, 0});
        Collider& tip = shot.Add<Collider>(0.2F);
        tip.meets = crowd;
        shots.push_back(&tip);
    }
    shots[2]->Ignore(*members[4]);
    shots[2]->Ignore(*members[5]);

    struct Referee : Behaviour {
        std::function<void(int)> onStep;
        int step = 0;
        void OnFixedStep() override { onStep(step++); }
    };
    // The names of the members destroyed on the way, whose pairs can no longer end.
    std::set<std::string> gone;
    // Pairs whose circles barely touch, which float rounding may decide either way, are left out.
    Names borderline;
    const auto reckon = [&] {
        Names touching;
        borderline.clear();
        for (const Collider* shot : shots)
            for (const Collider* member : members) {
                const std::pair names{shot->Object().name, member->Object().Root().name};
                if (!shot->IsRunning()) continue;
                const auto size = [](const Collider& collider) {
                    return collider.radius * collider.Object().ToWorld().Stretch().x;
                };
                const float apart = glm::distance(shot->Object().Position(), member->Object().Position()) -
                                    size(*shot) - size(*member);
                if (std::abs(apart) < 1e-4F) borderline.insert(names);
                const bool oneIsDynamic = shot == shots[0] || !kinematic.contains(member);
                const bool ignored = shot == shots[2] && (member == members[4] || member == members[5]);
                if (apart < 0 && oneIsDynamic && !ignored) touching.insert(names);
            }
        return touching;
    };
    Names expected;
    std::size_t met = 0;
    bool mismatch = false;
    Scenes::NewObject("referee").Add<Referee>().onStep = [&](int step) {
        std::erase_if(said, [&](const auto& pair) { return gone.contains(pair.second); });
        if (step > 0 && !mismatch) {
            Names missed;
            Names extra;
            std::ranges::set_difference(expected, said, std::inserter(missed, missed.end()));
            std::ranges::set_difference(said, expected, std::inserter(extra, extra.end()));
            std::erase_if(missed, [&](const auto& pair) { return borderline.contains(pair); });
            std::erase_if(extra, [&](const auto& pair) { return borderline.contains(pair); });
            EXPECT_THAT(missed, testing::IsEmpty()) << "missed after step " << step;
            EXPECT_THAT(extra, testing::IsEmpty()) << "too many after step " << step;
            mismatch = !missed.empty() || !extra.empty();
            met += said.size();
        }
        if (step == 30) shots[3]->Object().SetActive(false);
        if (step == 60) shots[3]->Object().SetActive(true);
        shots[5]->Object().SetScale(1 + static_cast<float>(step) * 0.02F);
        if (step % 20 == 19) {
            SceneObject& doomed = members.back()->Object().Root();
            gone.insert(doomed.name);
            doomed.Destroy();
            members.pop_back();
        }
        expected = reckon();
    };
    engine.RunFor(4);
    EXPECT_GT(met, 1000U);
}

}  // namespace
