/*
 * Puts overlapping balls, listeners and pointer gestures through a test engine and compares what
 * was heard or where things ended up. The contact tests gather one letter per call in a string, so
 * a single comparison covers kind, number and order. The Destroyer test plays a gesture and then
 * lets engine time run the animation.
 */
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "support/test_engine.h"
#include "utils/relays/contact_listeners.h"
#include "utils/relays/destroyer.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

SceneObject& NewBall(std::string name, Body::Kind kind, bool isTrigger, Vec2 position) {
    SceneObject& ball = Scenes::NewObject(std::move(name), position);
    ball.layer = Layers::Named("Balls");
    ball.Add<Body>(kind);
    auto& collider = ball.Add<Collider>(1.0F);
    collider.isTrigger = isTrigger;
    collider.meets = ball.layer;
    return ball;
}

TEST(ContactListeners, EachRelaysItsOwnKindOfContactWithTheOtherCollider) {
    for (const bool isTrigger : {false, true}) {
        TestEngine engine;
        SceneObject& post = NewBall("Post", Body::Kind::Kinematic, isTrigger, {0, 0});
        // Two balls of radius 1 with centres 1.5 apart overlap from the start, so Enter needs no
        // movement. Later 0.5 s at speed 10 carries this one about 5 away, past the 2 at which
        // contact ends.
        SceneObject& ball = NewBall("Ball", Body::Kind::Dynamic, false, {1.5F, 0});
        std::string heard;
        const auto listen = [&](Utils::ContactEvent& event, char letter) {
            event.Add(post, [&, letter](Collider& other) {
                EXPECT_EQ(&other.Object(), &ball);
                heard += letter;
            });
        };
        auto& solid = post.Add<Utils::CollisionListener>();
        listen(solid.CollisionEnter, 'B');
        listen(solid.CollisionStay, 'S');
        listen(solid.CollisionExit, 'E');
        // Both listeners sit on the same post, with capitals for solid contacts and small letters
        // for triggers. A contact relayed by the wrong one breaks the pattern.
        auto& trigger = post.Add<Utils::TriggerListener>();
        listen(trigger.TriggerEnter, 'b');
        listen(trigger.TriggerStay, 's');
        listen(trigger.TriggerExit, 'e');

        engine.RunFor(0.1F);
        ball.Get<Body>().SetVelocity({10, 0});
        engine.RunFor(0.5F);
        EXPECT_THAT(heard, testing::MatchesRegex(isTrigger ? "bs+e" : "BS+E"));
    }
}

TEST(ContactEvent, CallsInOrderThoseWhoHaveNotLeftOrEndedWhicheverThreadTheyCameFrom) {
    TestEngine engine;
    Collider collider{1};
    Utils::ContactEvent event;
    std::string heard;
    const auto listen = [&](const Tracked& owner, char letter) {
        return event.Add(owner, [&heard, letter](Collider&) { heard += letter; });
    };
    listen(collider, 'a');
    // This owner is a temporary that dies with the statement, so its 'x' must not be heard.
    listen(Tracked{}, 'x');
    {
        const auto comeAndGo = [&] {
            for (int i = 0; i < 2000; ++i) event.Remove(listen(collider, 'y'));
            listen(collider, 'b');
        };
        const std::jthread one{comeAndGo};
        // Both threads join at the closing brace, before Raise. Either 'b' may come first, but 'a'
        // was added earlier.
        const std::jthread other{comeAndGo};
    }
    event.Raise(collider);
    EXPECT_EQ(heard, "abb");
}

TEST(Destroyer, FollowsOnePressAndThenLetsItsAnimationEndIt) {
    TestEngine engine;
    // A Ref can be asked after the object is gone, as the last check does.
    const Ref<SceneObject> effect = Scenes::NewObject("Effect", {5, 5});
    auto& destroyer = effect->Add<Destroyer>();
    destroyer.m_Animator = effect->Add<Animator>();
    destroyer.m_Animator->SetEnabled(false);
    destroyer.m_Animator->AddState("Pop", {.seconds = 0.5F, .events = {{1, [&] { destroyer.DestroyMe(); }}}});

    engine.MoveTo({50, 50});
    EXPECT_EQ(effect->Position(), Vec2(5, 5));
    engine.Press({100, 100});
    engine.GlideTo({200, 300}, 1);
    engine.Release();
    engine.Press({900, 900});
    EXPECT_EQ(effect->Position(), Vec2(200, 300));
    engine.RunFor(0.6F);
    EXPECT_FALSE(effect);
}

}  // namespace
