/*
 * Builds small scenes on a 1000 by 2000 pixel screen and checks the draw list they yield, not a
 * rendered picture. The fixture makes a camera and a canvas and runs one frame; a test then adds
 * images or sprites and calls Draw, which reflects the scene as it stands without another step.
 * The particle test draws nothing and watches whether its object still exists.
 */
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/particles.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

/// The red light that the triangles drawn to add light lay on each pixel of one row, blended between
/// their corners as a renderer does.
std::vector<float> AddedLightAlongRow(const DrawList& list, float y) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    std::vector<float> light(static_cast<std::size_t>(Screen::Size().x));
    for (const DrawList::Call& call : list.calls)
        for (std::size_t first = 0; first < call.indexCount; first += 3) {
            // Indices count from the call's own firstVertex, so they are shifted before reaching
            // the shared vertex array.
            std::array<DrawList::Vertex, 3> corner;
            for (std::size_t k = 0; k < 3; ++k)
                corner[k] = list.vertices[call.firstVertex + list.indices[call.firstIndex + first + k]];
            if (corner[0].color[3] != 0) continue;
            const Vec2 side1 = corner[1].position - corner[0].position;
            const Vec2 side2 = corner[2].position - corner[0].position;
            for (std::size_t x = 0; x < light.size(); ++x) {
                // Edges count as inside, so a point exactly on an edge shared by two triangles
                // would be added twice. The 0.3 offset keeps samples off edges at whole or half
                // pixels.
                const Vec2 point = Vec2{static_cast<float>(x) + 0.3F, y} - corner[0].position;
                const float w1 = cross(point, side2) / cross(side1, side2);
                const float w2 = cross(side1, point) / cross(side1, side2);
                if (w1 < 0 || w2 < 0 || w1 + w2 > 1) continue;
                light[x] +=
                    (1 - w1 - w2) * corner[0].color[0] + w1 * corner[1].color[0] + w2 * corner[2].color[0];
            }
        }
    return light;
}

struct RenderTest : testing::Test {
    TestEngine engine{{.screen = {1000, 2000}}};
    SceneObject& canvas = Scenes::NewObject("Canvas");

    RenderTest() {
        Scenes::NewObject("Camera").Add<Camera>();
        canvas.Add<Canvas>();
        engine.Step();
    }

    const DrawList& Draw() { return engine.GetEngine().Draw(); }

    /// Pixels from the top left.
    Box DrawnBounds() {
        // Starts inside out so that the first vertex replaces both corners; an empty list leaves
        // it inverted.
        Box bounds{Vec2{1e9}, Vec2{-1e9}};
        for (const auto& vertex : Draw().vertices)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return bounds;
    }
};

TEST_F(RenderTest, SpritesAreSortedByOrderUnderTheInterfaceAndShareOneCall) {
    // Red 3 is made first, then 2, then 1, so creation order cannot produce the expected result.
    canvas.AddChild("Panel", Rect{}).Add<Image>().color = Color::Hex(0x030000);
    for (const int order : {2, 1}) {
        auto& view = Scenes::NewObject("Figure").Add<SpriteView>(Sprite::Named("coin_gold"));
        view.scale = 0.001F;
        view.order = order;
        view.color = Color::Hex(order << 16);
    }
    std::vector<int> reds;
    for (const auto& vertex : Draw().vertices)
        if (reds.empty() || reds.back() != vertex.color[0]) reds.push_back(vertex.color[0]);
    EXPECT_THAT(reds, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Draw().calls.size(), 1U);
}

TEST_F(RenderTest, FillAndClipBothCutAnImage) {
    SceneObject& window = canvas.AddChild("Window", Rect::At({0, 0}, {400, 50}));
    window.Add<ClipArea>();
    window.AddChild("Bar", Rect::At({0, 0}, {200, 100})).Add<Image>().fill = 0.25F;
    // The bar alone spans x 400 to 600 and y 950 to 1050. A quarter fill ends it at x 450, and the
    // window trims it to y 975 to 1025.
    EXPECT_EQ(DrawnBounds(), (Box{{400, 975}, {450, 1025}}));
}

TEST_F(RenderTest, AGleamSwellsAndFadesWithoutSteps) {
    Image& face = canvas.AddChild("Face", Rect::At({0, 0}, {400, 100})).Add<Image>();
    face.material = std::make_shared<Material>();
    face.material->SetFloat("_Scroll", 0.5F);

    const std::vector<float> light = AddedLightAlongRow(Draw(), 1000.3F);
    const float peak = *std::ranges::max_element(light);
    EXPECT_NEAR(peak, 0.36F * 255, 2);
    // The face spans x 300 to 700, so a scroll of 0.5 puts the peak at its middle.
    EXPECT_NEAR(light[500], peak, 1);
    EXPECT_EQ(light[430], 0);
    EXPECT_EQ(light[570], 0);
    float steepest = 0;
    for (std::size_t x = 1; x < light.size(); ++x)
        steepest = std::max(steepest, std::abs(light[x] - light[x - 1]));
    // With a peak near 92, neighbouring pixels must differ by less than about 4.6.
    EXPECT_LT(steepest, peak * 0.05F);
}

TEST_F(RenderTest, TheTextureLimitPicksASmallerSizeOfTheSameDrawing) {
    canvas.AddChild("Coin", Rect::At({0, 0}, Vec2{128})).Add<Image>(Sprite::Named("coin_gold"));
    const int sharpPage = Draw().calls.at(0).page;
    Screen::SetTextureLimit(3);
    EXPECT_NE(Draw().calls.at(0).page, sharpPage);
}

TEST_F(RenderTest, AnEffectRemovesItselfOnlyWhenItsLastEmitterHasDiedDown) {
    const Ref<SceneObject> effect = Scenes::NewObject("Effect");
    effect->AddChild("Smoke").Add<Particles>(ParticleStyle{.rate = 20, .duration = 0.5F, .life = {0.5F}});
    auto& flash = effect->Add<Particles>(ParticleStyle{.burst = 1, .life = {0.1F}});
    flash.destroysObject = true;
    flash.Play();
    // The flash is over after 0.1 s, but smoke emitted until 0.5 s lives another 0.5 s. So the
    // effect must stand at 0.8 s and be gone at 1.1 s.
    engine.RunFor(0.8F);
    EXPECT_TRUE(effect);
    engine.RunFor(0.3F);
    EXPECT_FALSE(effect);
}

}  // namespace
