#include "platform/physics/physics.h"

#include "platform/base/random.h"
#include "platform/physics/physics_world.h"
#include "platform/probe.h"
#include "platform/timing/clock.h"
#include "platform/timing/mailbox.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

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

/// Writes "+self/other" for each Begin, "-self/other" for each End and, when asked, "=self/other" for each
/// Stay; then runs whatever the test hangs on it.
struct Recorder : Behaviour {
    Trace* told = nullptr;
    bool staysToo = false;
    std::function<void(const Contact&)> then;

    void OnContact(const Contact& contact) override {
        if (contact.moment != Contact::Moment::Stay || staysToo)
            told->push_back("+=-"[static_cast<int>(contact.moment)] + Object().name + "/" +
                            contact.other.Object().name);
        if (then) then(contact);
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

TEST_F(PhysicsTest, AColliderDestroyedOnALivingBodyLeavesNothingWhereItStood) {
    Collider& walker = Foe("walker", {2, 0});
    SceneObject& shield = walker.Object().AddChild("shield", Vec2{0, 1});
    shield.layer = foes;
    const Ref<Collider> guard = shield.Add<Collider>(0.3F);
    engine.RunFor(0.1F);
    ASSERT_EQ(Physics::CastRay({-1, 1}, {1, 0}, 5, foes), guard.Get());

    shield.Destroy();
    missile.SetPosition({0, 1});
    body.SetVelocity({5, 0});
    engine.RunFor(1);
    EXPECT_THAT(feeler.felt, testing::IsEmpty());
    EXPECT_EQ(Physics::CastRay({-1, 1}, {1, 0}, 5, foes), nullptr);
    EXPECT_EQ(Physics::CastRay({-1, 0}, {1, 0}, 5, foes), &walker);
}

/// A missile's tip touches a foe's shield, carried on a child of the foe's body, and a stray foe, all from
/// the first step. Both sides of every contact are heard, the stray's first: its contact is the newest.
struct Encounter {
    TestEngine engine{{.screen = {1000, 1000}}};
    const Layers foes = Layers::Named("Foes");
    Trace told;
    SceneObject& missile = Scenes::NewObject("missile");
    Collider& tip = missile.Add<Collider>(0.2F);
    SceneObject& foe = Scenes::NewObject("foe", Vec2{0.3F, 0});
    Body& walker = foe.Add<Body>(Body::Kind::Dynamic);
    SceneObject& shield = foe.AddChild("shield");
    SceneObject& stray = Scenes::NewObject("stray", Vec2{-0.3F, 0});
    SceneObject& button = NewButton();
    Trace hooks;

    Encounter() {
        missile.Add<Body>(Body::Kind::Kinematic);
        tip.meets = foes;
        shield.layer = foes;
        shield.Add<Collider>(0.3F);
        stray.layer = foes;
        stray.Add<Body>(Body::Kind::Dynamic);
        stray.Add<Collider>(0.3F);
        for (SceneObject* heard : {&missile, &foe, &stray}) Hear(*heard);
    }
    Recorder& Hear(SceneObject& heard) {
        Recorder& recorder = heard.Add<Recorder>();
        recorder.told = &told;
        recorder.staysToo = true;
        return recorder;
    }
    /// Each side's moments, "self/other": + for Begin, = for a run of Stays, - for End.
    std::map<std::string, std::string> Stories() const {
        std::map<std::string, std::string> stories;
        for (const std::string& line : told) {
            std::string& story = stories[line.substr(1)];
            if (line[0] != '=' || !story.ends_with('=')) story += line[0];
        }
        return stories;
    }
    static SceneObject& NewButton() {
        SceneObject& canvas = Scenes::NewObject("Canvas");
        canvas.Add<Canvas>();
        SceneObject& button = canvas.AddChild("Button", Rect::At({0, 0}, Vec2{100}));
        button.Add<Image>().catchesPointer = true;
        return button;
    }
};

enum class Way { AtOnce, BetweenFrames, FromAFixedStep, FromATap, FromTheMail };

void Doom(Encounter& encounter, Way way, SceneObject& going) {
    switch (way) {
        case Way::AtOnce: going.DestroyNow(); break;
        case Way::BetweenFrames: going.Destroy(); break;
        case Way::FromAFixedStep:
            going.Add<Probe>(encounter.hooks).on["fixed"] = [&] { going.Destroy(); };
            break;
        case Way::FromATap: {
            Button& press = encounter.button.Add<Button>();
            press.Clicked.Add(&press, [&] { going.Destroy(); });
            encounter.engine.Tap(encounter.button);
            break;
        }
        case Way::FromTheMail: Mailbox::Post(encounter.missile, 0, [&] { going.Destroy(); }); break;
    }
}

// Nothing is told to or of a collider that is going, whatever the way and wherever it falls against the
// fixed steps, nor while the filter keeps two apart; one that walks away is told, and a filter widened
// again while the two stand still begins their contact afresh. `Destroy()` and `DestroyNow()` from a
// contact's hook leave the same story, and a hook that narrows the filter leaves the other side told.
TEST(PhysicsContacts, ContactsAreToldOnlyWhileBothAreHereAndMayMeet) {
    using Stories = std::map<std::string, std::string>;
    using Act = std::function<void(Encounter&)>;
    struct Row {
        std::string what;
        Stories expected;
        /// Before the first frame, 0.1 s later and some frames more, and 0.3 s after that.
        Act setUp, first, second;
        int framesLater = 0;
    };
    const Stories begun{
        {"missile/shield", "+="}, {"foe/missile", "+="}, {"missile/stray", "+="}, {"stray/missile", "+="}};
    std::vector<Row> rows;

    const std::array ways{std::pair{Way::AtOnce, "at once"}, std::pair{Way::BetweenFrames, "between frames"},
                          std::pair{Way::FromAFixedStep, "from its fixed step"},
                          std::pair{Way::FromATap, "from a tap"},
                          std::pair{Way::FromTheMail, "from the mail"}};
    for (const std::string goer : {"missile", "foe", "shield"})
        for (const auto& [way, how] : ways)
            // Six frames of a sixtieth hold five steps, so six offsets meet the step at every phase.
            for (int framesLater = 0; framesLater < 6; ++framesLater)
                rows.push_back(
                    {.what = goer + " goes " + how + ", " + std::to_string(framesLater) + " frames later",
                     .expected = begun,
                     .first = [=](Encounter& e) { Doom(e, way, TestEngine::Find(goer)); },
                     .framesLater = framesLater});

    rows.push_back({.what = "the foe walks away",
                    .expected = {{"missile/shield", "+=-"},
                                 {"foe/missile", "+=-"},
                                 {"missile/stray", "+="},
                                 {"stray/missile", "+="}},
                    .first = [](Encounter& e) {
                        e.walker.SetVelocity({0, 10});
                    }});
    rows.push_back({.what = "the tip meets nothing, then foes again",
                    .expected = {{"missile/shield", "+=+="},
                                 {"foe/missile", "+=+="},
                                 {"missile/stray", "+=+="},
                                 {"stray/missile", "+=+="}},
                    .first = [](Encounter& e) { e.tip.meets = {}; },
                    .second = [](Encounter& e) { e.tip.meets = e.foes; }});
    rows.push_back({.what = "the shield leaves the foes' layer, then comes back",
                    .expected = {{"missile/shield", "+=+="},
                                 {"foe/missile", "+=+="},
                                 {"missile/stray", "+="},
                                 {"stray/missile", "+="}},
                    .first = [](Encounter& e) { e.shield.layer = {}; },
                    .second = [](Encounter& e) { e.shield.layer = e.foes; }});

    // A hook told of one Begin acts on the encounter.
    using Hook = std::function<void(Encounter&, const Contact&)>;
    const auto onBeginWith = [](const std::string& host, const std::string& with, const Hook& act) {
        return [=](Encounter& e) {
            TestEngine::Find(host).Get<Recorder>().then = [=, &e](const Contact& contact) {
                if (contact.moment == Contact::Moment::Begin && contact.other.Object().name == with)
                    act(e, contact);
            };
        };
    };
    const auto destroys = [](const std::string& goer, bool now) -> Hook {
        return [=](Encounter&, const Contact&) {
            SceneObject& going = TestEngine::Find(goer);
            now ? going.DestroyNow() : going.Destroy();
        };
    };

    // It destroys its own object, the other or a third that began in the same step. The shield's own hook
    // leaves its carrier untold.
    for (const bool now : {false, true}) {
        const std::string how = now ? " with DestroyNow()" : " with Destroy()";
        rows.push_back({.what = "the missile's Begin with the stray destroys the missile" + how,
                        .expected = {{"missile/stray", "+"}},
                        .setUp = onBeginWith("missile", "stray", destroys("missile", now))});
        rows.push_back({.what = "the stray's Begin with the missile destroys the missile" + how,
                        .expected = {{"missile/stray", "+"}, {"stray/missile", "+"}},
                        .setUp = onBeginWith("stray", "missile", destroys("missile", now))});
        rows.push_back({.what = "the missile's Begin with the stray destroys the shield" + how,
                        .expected = {{"missile/stray", "+="}, {"stray/missile", "+="}},
                        .setUp = onBeginWith("missile", "stray", destroys("shield", now))});
        rows.push_back({.what = "the shield's Begin with the missile destroys the shield" + how,
                        .expected = {{"missile/shield", "+"},
                                     {"shield/missile", "+"},
                                     {"missile/stray", "+="},
                                     {"stray/missile", "+="}},
                        .setUp = [=](Encounter& e) {
                            e.Hear(e.shield);
                            onBeginWith("shield", "missile", destroys("shield", now))(e);
                        }});
    }

    // Or it narrows the filter, and the other side is told of that Begin all the same, whichever of the two
    // is told first: the tip joins late to come second. Their contact then ends untold. The shield
    // stays out of it.
    for (const bool strayFirst : {false, true})
        for (const auto& [host, with] : {std::pair{"missile", "stray"}, std::pair{"stray", "missile"}}) {
            const std::array narrowings{
                std::pair{"ignores the other", Hook{[host](Encounter&, const Contact& contact) {
                              TestEngine::Find(host).Get<Collider>().Ignore(contact.other);
                          }}},
                std::pair{"makes the tip meet nothing",
                          Hook{[](Encounter& e, const Contact&) { e.tip.meets = {}; }}}};
            for (const auto& [what, narrow] : narrowings)
                rows.push_back({.what = std::string(host) + "'s Begin " + what + ", the " +
                                        (strayFirst ? "stray" : "tip") + " joined first",
                                .expected = {{"missile/stray", "+"}, {"stray/missile", "+"}},
                                .setUp =
                                    [=, hook = onBeginWith(host, with, narrow)](Encounter& e) {
                                        e.shield.layer = {};
                                        e.tip.SetEnabled(!strayFirst);
                                        hook(e);
                                    },
                                .first = [](Encounter& e) { e.tip.SetEnabled(true); }});
        }

    // Or it narrows the filter until the next frame, so that the shield's Begin, which comes later in that
    // step, is refused. That Begin is not remembered: the contact begins at the next step, when the filter
    // lets it.
    for (const auto& [host, with] : {std::pair{"missile", "stray"}, std::pair{"stray", "missile"}}) {
        const std::array narrowings{
            std::pair{"makes the tip meet nothing", Hook{[](Encounter& e, const Contact&) {
                          e.tip.meets = {};
                          Mailbox::Post(e.missile, 0, [&e] { e.tip.meets = e.foes; });
                      }}},
            std::pair{"takes the shield off the foes' layer", Hook{[](Encounter& e, const Contact&) {
                          e.shield.layer = {};
                          Mailbox::Post(e.missile, 0, [&e] { e.shield.layer = e.foes; });
                      }}}};
        for (const auto& [what, narrow] : narrowings)
            rows.push_back({.what = std::string(host) + "'s Begin " + what + " until the next frame",
                            .expected = begun,
                            .setUp = onBeginWith(host, with, narrow)});
    }

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Encounter encounter;
        const auto play = [&](const Act& act, float seconds) {
            if (act) act(encounter);
            encounter.engine.RunFor(seconds);
        };
        play(row.setUp, 0.1F);
        encounter.engine.Step(row.framesLater);
        play(row.first, 0.3F);
        play(row.second, 0.3F);
        EXPECT_EQ(encounter.Stories(), row.expected);
    }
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

// Rules may hang on who is told first, so a crowd and its shots are held against Box2D's own world over the
// same colliders: step by step the same contacts begin and end, the Begins told in the same order and the
// Ends too, and each ray finds the same collider, even where it starts inside two. Filters changed either
// way, a member's that met nothing when it joined among them, are set on the world's fixtures as well, and
// its Ends of what the filter now refuses go untold.
TEST(PhysicsCrowd, ContactsAndRaysComeAsBox2DsOwnWorldGivesThem) {
    TestEngine engine;
    const Layers crowd = Layers::Named("Crowd");
    // A fixture's category is its object's layer, and its mask what its collider meets.
    constexpr std::uint16_t InCrowd = 1;
    struct Reference : b2ContactListener, b2ContactFilter {
        b2World world{b2Vec2{0, 0}};
        std::deque<std::string> names;
        Trace told;
        bool listening = true;

        Reference() {
            world.SetContactListener(this);
            world.SetContactFilter(this);
            world.SetAllowSleeping(false);
            world.SetContinuousPhysics(false);
        }
        static const std::string& NameOf(b2Fixture* fixture) {
            return *reinterpret_cast<const std::string*>(fixture->GetUserData().pointer);
        }
        static b2Filter Filter(std::uint16_t layer, std::uint16_t meets) {
            b2Filter filter;
            filter.categoryBits = layer;
            filter.maskBits = meets;
            return filter;
        }
        b2Fixture& Add(const std::string& name, b2BodyType type, Vec2 position, Vec2 velocity, float radius,
                       b2Filter filter) {
            b2BodyDef body;
            body.type = type;
            body.position = {position.x, position.y};
            body.linearVelocity = {velocity.x, velocity.y};
            b2CircleShape circle;
            circle.m_radius = radius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.isSensor = true;
            fixture.filter = filter;
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&names.emplace_back(name));
            return *world.CreateBody(&body)->CreateFixture(&fixture);
        }
        /// Either names the other's layer.
        bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
            const b2Filter& one = first->GetFilterData();
            const b2Filter& other = second->GetFilterData();
            return (one.maskBits & other.categoryBits) != 0 || (other.maskBits & one.categoryBits) != 0;
        }
        void Tell(b2Contact* contact, const std::string& moment) {
            if (!listening) return;
            const std::string& first = NameOf(contact->GetFixtureA());
            const std::string& second = NameOf(contact->GetFixtureB());
            told.push_back(moment + first + "/" + second);
            told.push_back(moment + second + "/" + first);
        }
        void BeginContact(b2Contact* contact) override { Tell(contact, "+"); }
        void EndContact(b2Contact* contact) override {
            if (ShouldCollide(contact->GetFixtureA(), contact->GetFixtureB())) Tell(contact, "-");
        }
        std::string CastRay(Vec2 origin, Vec2 end) {
            struct Gatherer : b2QueryCallback {
                std::vector<b2Fixture*> found;
                bool ReportFixture(b2Fixture* fixture) override {
                    found.push_back(fixture);
                    return true;
                }
            } near;
            const b2Vec2 start{origin.x, origin.y};
            const b2Vec2 stop{end.x, end.y};
            world.QueryAABB(&near, {b2Min(start, stop), b2Max(start, stop)});
            std::string nearest = "none";
            float nearestFraction = 2;
            for (b2Fixture* fixture : near.found) {
                b2RayCastOutput hit{};
                if ((fixture->GetFilterData().categoryBits & InCrowd) != 0 &&
                    (fixture->TestPoint(start) || fixture->RayCast(&hit, {start, stop, 1}, 0)) &&
                    hit.fraction < nearestFraction) {
                    nearest = NameOf(fixture);
                    nearestFraction = hit.fraction;
                }
            }
            return nearest;
        }
    } reference;

    Trace told;
    RandomStream random{11};
    std::vector<SceneObject*> foes;
    std::vector<b2Body*> referenceFoes;
    for (int i = 0; i < 80; ++i) {
        const Vec2 position{random.Float(0, 4), random.Float(0, 4)};
        const Vec2 velocity = i % 4 == 0 ? Vec2{0} : Vec2{random.Float(-0.5F, 0.5F), random.Float(-1, 0)};
        SceneObject& foe = Scenes::NewObject("f" + std::to_string(i), position);
        foe.layer = crowd;
        foe.Add<Body>(Body::Kind::Dynamic).SetVelocity(velocity);
        foe.Add<Collider>(0.3F);
        foe.Add<Recorder>().told = &told;
        foes.push_back(&foe);
        referenceFoes.push_back(
            reference.Add(foe.name, b2_dynamicBody, position, velocity, 0.3F, Reference::Filter(InCrowd, 0))
                .GetBody());
    }
    // A latecomer stands where the fields will stand, on no layer until it joins the crowd.
    SceneObject& latecomer = Scenes::NewObject("latecomer", Vec2{2, 1.5F});
    latecomer.Add<Body>(Body::Kind::Dynamic);
    latecomer.Add<Collider>(0.3F);
    latecomer.Add<Recorder>().told = &told;
    b2Fixture& referenceLatecomer =
        reference.Add(latecomer.name, b2_dynamicBody, {2, 1.5F}, Vec2{0}, 0.3F, Reference::Filter(0, 0));
    std::vector<SceneObject*> shots;
    std::vector<b2Fixture*> referenceShots;
    // Eight shots fly across, and two fields stand one upon the other, so that each member meets both at
    // once.
    for (int i = 0; i < 10; ++i) {
        const bool field = i >= 8;
        const Vec2 position = field ? Vec2{2, 1.5F} : Vec2{-1, 0.5F * static_cast<float>(i)};
        const Vec2 velocity = field ? Vec2{0} : Vec2{random.Float(1, 3), random.Float(-0.5F, 0.5F)};
        const float radius = field ? 0.8F : 0.15F;
        SceneObject& shot = Scenes::NewObject("s" + std::to_string(i), position);
        shot.Add<Body>(Body::Kind::Kinematic).SetVelocity(velocity);
        shot.Add<Collider>(radius).meets = crowd;
        shot.Add<Recorder>().told = &told;
        shots.push_back(&shot);
        referenceShots.push_back(&reference.Add(shot.name, b2_kinematicBody, position, velocity, radius,
                                                Reference::Filter(0, InCrowd)));
    }

    struct Referee : Behaviour {
        std::function<void(int)> onStep;
        int step = 0;
        void OnFixedStep() override { onStep(step++); }
    };
    const auto byMoment = [](Trace trace) {
        std::ranges::stable_partition(trace, [](const std::string& line) { return line[0] == '+'; });
        return trace;
    };
    std::size_t begun = 0;
    std::size_t amongCrowd = 0;
    int rays = 0;
    bool apart = false;
    Scenes::NewObject("referee").Add<Referee>().onStep = [&](int step) {
        if (step > 0 && !apart) {
            reference.world.Step(Clock::FixedStep, 4, 2);
            EXPECT_EQ(byMoment(told), byMoment(reference.told)) << "after step " << step - 1;
            apart = byMoment(told) != byMoment(reference.told);
            for (const std::string& line : told) {
                begun += line[0] == '+' ? 1 : 0;
                amongCrowd += line.starts_with("+f1/f") ? 1 : 0;
            }
            for (const SceneObject* foe : foes) {
                const Vec2 origin = foe->Position() + Vec2{0.05F, 0};
                const Vec2 end = origin + Vec2{1.5F, 0};
                const Collider* found =
                    Physics::CastRay(origin, end - origin, glm::distance(origin, end), crowd);
                EXPECT_EQ(found != nullptr ? found->Object().name : "none", reference.CastRay(origin, end))
                    << "from " << foe->name << " after step " << step - 1;
                ++rays;
            }
        }
        told.clear();
        reference.told.clear();
        // One that is destroyed leaves both worlds before the next step, untold.
        if (step % 15 == 14) {
            foes.back()->DestroyNow();
            foes.pop_back();
            reference.listening = false;
            reference.world.DestroyBody(referenceFoes.back());
            reference.listening = true;
            referenceFoes.pop_back();
        }
        // One shot grows, and one jumps back to the start.
        shots[5]->SetScale(1 + static_cast<float>(step) * 0.03F);
        static_cast<b2CircleShape*>(referenceShots[5]->GetShape())->m_radius =
            0.15F * shots[5]->ToWorld().Stretch().x;
        // The latecomer joins the crowd under both fields, and a field meets nothing for a while.
        if (step == 12) {
            latecomer.layer = crowd;
            referenceLatecomer.SetFilterData(Reference::Filter(InCrowd, 0));
        }
        if (step == 20 || step == 30) {
            shots[8]->Get<Collider>().meets = step == 20 ? Layers{} : crowd;
            referenceShots[8]->SetFilterData(Reference::Filter(0, step == 20 ? 0 : InCrowd));
        }
        // A member that met nothing when it joined comes to meet the crowd, which met nothing either.
        if (step == 25) {
            foes[1]->Get<Collider>().meets = crowd;
            referenceFoes[1]->GetFixtureList()->SetFilterData(Reference::Filter(InCrowd, InCrowd));
        }
        if (step == 40) {
            shots[2]->SetPosition({-1, 2});
            referenceShots[2]->GetBody()->SetTransform({-1, 2}, 0);
        }
    };
    engine.RunFor(2.4F);
    EXPECT_GT(begun, 100U);
    EXPECT_GT(amongCrowd, 0U);
    EXPECT_GT(rays, 5000);
}

}  // namespace
