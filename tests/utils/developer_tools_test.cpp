/*
 * Tests the developer helpers, first in play and then, through the EditMode fixture, in the
 * editor. The play tests feed keys or run time, then look at the objects the helpers act on. The
 * editor tests change a component or note an edit, then ask the editor for its markers and inspect
 * them by index. Marker indexes follow the order in which components were added, so that order is
 * part of those tests.
 */
#include "platform/input/input_state.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_view.h"
#include "platform/timing/clock.h"
#include "support/test_engine.h"
#include "utils/developer/collider_displayer.h"
#include "utils/developer/collider_renderer.h"
#include "utils/developer/distance_tool.h"
#include "utils/developer/editor_speed_setter.h"
#include "utils/developer/gizmo_drawer.h"
#include "utils/developer/order_children_by_name.h"
#include "utils/developer/particle_info.h"

#include <gmock/gmock.h>

namespace {

using namespace Utils;

// Sends all the presses in one frame and all the releases in the next, so several keys count as
// pressed together and a call takes two steps.
void Type(TestEngine& engine, std::initializer_list<const char*> keys) {
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        for (const char* key : keys) engine.GetEngine().Feed({.kind = kind, .key = key});
        engine.Step();
    }
}

TEST(SpeedSetter, KeysChooseTheTimeScaleButNeverEndAPause) {
    TestEngine engine;
    Clock::SetTimeScale(2);
    auto& setter = Scenes::NewObject("Keys").Add<EditorSpeedSetter>();
    std::vector<GameSpeed> announced;
    setter.OnSpeedSet.Add(&setter, [&](GameSpeed speed) { announced.push_back(speed); });

    Type(engine, {"5", "2"});
    EXPECT_EQ(Clock::TimeScale(), 5);
    Type(engine, {"Keypad 1"});
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Set announces the speed but leaves the time scale at 1, even after a step.
    setter.Set(GameSpeed::X1_5);
    engine.Step();
    EXPECT_EQ(Clock::TimeScale(), 1);

    // A key pressed during a pause is remembered: the scale stays 0 until something else ends the
    // pause, and the next step then applies 4.
    Clock::SetTimeScale(0);
    Type(engine, {"4"});
    EXPECT_EQ(Clock::TimeScale(), 0);
    Clock::SetTimeScale(1);
    engine.Step();
    EXPECT_EQ(Clock::TimeScale(), 4);
    // Two entries after all this: the changes of scale to 5, 1 and 4 were not announced.
    EXPECT_THAT(announced, testing::ElementsAre(GameSpeed::X2, GameSpeed::X1_5));
}

TEST(OrderChildrenByName, SortsOnItsKeyAndKeepsNamesakesInOrder) {
    TestEngine engine;
    SceneObject& list = Scenes::NewObject("List");
    list.Add<OrderChildrenByName>().Order = list;
    const std::vector before{&list.AddChild("b"), &list.AddChild("a"), &list.AddChild("c"),
                             &list.AddChild("a")};
    Type(engine, {"P"});
    EXPECT_EQ(list.Children(), before);
    Type(engine, {"O"});
    // From b, a, c, a the order becomes both a's as they stood (1, 3), then b (0) and c (2). P
    // left the list alone; O sorts it.
    EXPECT_THAT(list.Children(), testing::ElementsAre(before[1], before[3], before[0], before[2]));
}

TEST(ParticleInfoDrawer, MakesItsTargetsFollowAParticleUntilItFades) {
    TestEngine engine;
    SceneObject& emitter = Scenes::NewObject("Emitter", {10, 0});
    // One particle rises at speed 2 from (10, 0), so after half a second it is at (10, 1), with
    // its alpha halfway from 1 to 0.
    emitter
        .Add<Particles>(ParticleStyle{
            .burst = 1, .speed = {2}, .heading = {90}, .size = {3}, .alphaOverLife = Curve::Ramp(1, 0)})
        .Play();
    SceneObject& puff = Scenes::NewObject("Puff");
    auto& drawer = emitter.Add<ParticleInfoDrawer>();
    drawer.ToSync = drawer.ToSyncScale = puff;
    drawer.SpriteRenderer = puff.Add<SpriteView>();
    drawer.Collider2D = puff.Add<Collider>(1.0F);
    // The drawer sits on the emitter, so switching the puff off does not stop it from being moved
    // and scaled.
    puff.SetActive(false);

    engine.RunFor(0.5F);
    EXPECT_NEAR(glm::distance(puff.Position(), Vec2(10, 1)), 0, 0.05F);
    EXPECT_EQ(puff.Scale(), Vec2(3));
    EXPECT_NEAR(drawer.SpriteRenderer->color.a, 0.5F, 0.03F);
    EXPECT_TRUE(drawer.Collider2D->IsEnabled() && engine.HasLogged("Alpha: 1"));
    engine.RunFor(0.5F);
    EXPECT_FALSE(drawer.Collider2D->IsEnabled());
}

TEST(EditorHooks, DoNothingInPlay) {
    TestEngine engine;
    SceneObject& object = Scenes::NewObject("Spot");
    EXPECT_EQ(Editor::Add<GizmoDrawer>(object).Color, Color{});
    EXPECT_THAT(Editor::DrawMarkers(), testing::IsEmpty());
    auto& tool = object.Add<DistanceTool>();
    tool.Target = object;
    // The distance is set before the edit is noted, so an object still at (0, 0) shows that the
    // hook did nothing.
    tool.PreferredDistance = 3;
    Editor::NoteEdit(tool);
    EXPECT_EQ(object.Position(), Vec2(0));
}

// The engine is declared before the object because members are built in that order, and the object
// needs a running engine to be created in.
struct EditMode : testing::Test {
    TestEngine engine{{.isPlaying = false}};
    SceneObject& object = Scenes::NewObject("Spot", {1, 2});

    // Draws afresh on each call, so a test sees its latest changes at once. It throws if there are
    // too few markers or if the marker holds another kind of figure, which fails the test.
    template <class Figure> static Figure Drawn(std::size_t index = 0) {
        return std::get<Figure>(Editor::DrawMarkers().at(index).figure);
    }
};

TEST_F(EditMode, DistanceToolMovesOnlyWhenItsDistanceIsEdited) {
    auto& tool = Editor::Add<DistanceTool>(object);
    tool.Target = Scenes::NewObject("Target", {5, 5});
    Editor::NoteEdit(tool);
    EXPECT_EQ(object.Position(), Vec2(1, 2));
    tool.PreferredDistance = 3;
    Editor::NoteEdit(tool);
    // The object goes 3 above its target: (5, 5) becomes (5, 8). Its old position (1, 2) plays no
    // part. Setting just the target, as before, moves nothing.
    EXPECT_EQ(object.Position(), Vec2(5, 8));
}

TEST_F(EditMode, GizmoDrawerMarksAShownObjectInAColourOfItsOwn) {
    auto& gizmo = Editor::Add<GizmoDrawer>(object);
    EXPECT_NE(gizmo.Color, Color{});
    EXPECT_EQ(Editor::DrawMarkers().at(0).color, gizmo.Color.WithAlpha(1));
    EXPECT_TRUE(Drawn<Marker::Sphere>().isSolid);
    gizmo.Type = GizmoType::WireSphere;
    EXPECT_FALSE(Drawn<Marker::Sphere>().isSolid);
    gizmo.Type = GizmoType::Line;
    // The line reaches 2 units to either side of the object at (1, 2), so x runs from -1 to 3.
    EXPECT_EQ(Drawn<Marker::Segment>().from, Vec3(-1, 2, 0));
    EXPECT_EQ(Drawn<Marker::Segment>().to, Vec3(3, 2, 0));
    object.SetActive(false);
    EXPECT_THAT(Editor::DrawMarkers(), testing::IsEmpty());
}

TEST_F(EditMode, AnArcRunsClockwiseFromTheTopInFiftySegments) {
    std::vector<Marker> arc;
    MarkerPen pen{arc};
    GizmoDrawer::DrawAngledSphere(pen, {1, 1, 0}, 2, 0, 90);
    ASSERT_EQ(arc.size(), 50);
    // Angle 0 is the top of the circle, (1, 1 + 2), and 90 degrees is its right side, (1 + 2, 1).
    // The far end is compared with a tolerance because it comes from rounded trigonometry.
    EXPECT_EQ(std::get<Marker::Segment>(arc.front().figure).from, Vec3(1, 3, 0));
    EXPECT_NEAR(glm::distance(std::get<Marker::Segment>(arc.back().figure).to, Vec3(3, 1, 0)), 0, 0.001F);
}

// The first displayer found nothing and draws nothing, so the later ones own markers 0 to 3 in the
// order camera, capsule, sphere, mesh. Each shape added here outranks those before it.
TEST_F(EditMode, ColliderDisplayerPrefersMeshToSphereToCapsuleToCamera) {
    // A displayer looks only once, so each one added keeps showing what it found then.
    object.SetScale({3, 1});
    object.Add<ColliderDisplayer>();
    EXPECT_THAT(Editor::DrawMarkers(), testing::IsEmpty());

    auto& camera = object.Add<Camera>();
    camera.nearClip = 2;
    camera.farClip = 10;
    object.Add<ColliderDisplayer>();
    // The box spans the clip range from 2 to 10: its centre is at 6 and its depth is 8.
    EXPECT_EQ(Drawn<Marker::WireBox>().centre, Vec3(0, 0, 6));
    EXPECT_NEAR(glm::distance(Drawn<Marker::WireBox>().size, Vec3(4.5F, 10, 8)), 0, 0.001F);
    camera.isPerspective = true;
    EXPECT_EQ(Drawn<Marker::Frustum>().farClip, 10);
    // The camera's space leaves out the object's scale: (1, 0) lands on (1 + 1, 2). With the x
    // scale of 3 it would be (4, 2).
    EXPECT_EQ(Editor::DrawMarkers().at(0).space.plane({1, 0}), Vec2(2, 2));

    object.Add<CapsuleShape>().height = 5;
    object.Add<ColliderDisplayer>();
    // The end is at 2, short of 2.5, which is half the height.
    EXPECT_EQ(Drawn<Marker::WireCapsule>(1).to, Vec3(0, 2, 0));
    object.Add<SphereShape>();
    object.Add<ColliderDisplayer>();
    EXPECT_EQ(Drawn<Marker::Sphere>(2).radius, 1.5F);
    object.Add<MeshShape>().mesh.vertices.resize(3);
    object.Add<ColliderDisplayer>();
    EXPECT_EQ(Drawn<WireMesh>(3).vertices.size(), 3);
}

TEST_F(EditMode, ColliderDisplayerLetsABoxHideAMeshAndASphere) {
    object.SetScale({3, 1});
    object.Add<MeshShape>();
    object.Add<SphereShape>();
    object.Add<BoxShape>().size = {4, 5, 6};
    object.Add<ColliderDisplayer>();
    EXPECT_EQ(Drawn<Marker::WireBox>().size, Vec3(4, 5, 6));
    // A box keeps its own size, and the scale enters through the space instead: 1 + 3 * 1 = 4.
    EXPECT_EQ(Editor::DrawMarkers().at(0).space.plane({1, 0}), Vec2(4, 2));
}

TEST_F(EditMode, ColliderRendererClosesThePathAndNumbersItsCorners) {
    auto& renderer = object.Add<ColliderRenderer>();
    renderer._collider = object.Add<PolygonShape>();
    renderer._collider->path = {{1, 1}, {4, 0}, {0, 3}};
    // The third segment runs from the last corner back to the first, (1, 1).
    EXPECT_EQ(Drawn<Marker::Segment>(2).to, Vec3(1, 1, 0));
    renderer.ShowNumbers = true;
    // Three segments and three labels make six markers, and the last one reads "2" because corners
    // are numbered from 0.
    EXPECT_EQ(Drawn<Marker::Label>(5).text, "2");
}

TEST_F(EditMode, ParticleInfoMarksAtMostAHundredParticles) {
    auto& info = object.Add<ParticleInfo2D>();
    info.Particle = Scenes::NewObject("Emitter").Add<Particles>(ParticleStyle{.burst = 150});
    info.Particle->Play();
    EXPECT_EQ(Editor::DrawMarkers().size(), 100);
    // The emitter is at the origin, yet the mark is at (1, 2), the position of the object that
    // carries the component.
    EXPECT_EQ(Drawn<Marker::Sphere>().centre, Vec3(1, 2, 0));
    EXPECT_TRUE(engine.HasLogged("Triggered ("));
}

}  // namespace
