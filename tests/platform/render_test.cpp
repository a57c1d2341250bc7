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
        Box bounds{Vec2{1e9}, Vec2{-1e9}};
        for (const auto& vertex : Draw().vertices)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return bounds;
    }
};

TEST_F(RenderTest, SpritesAreSortedByOrderUnderTheInterfaceAndShareOneCall) {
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
    EXPECT_EQ(DrawnBounds(), (Box{{400, 975}, {450, 1025}}));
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
    engine.RunFor(0.8F);
    EXPECT_TRUE(effect);
    engine.RunFor(0.3F);
    EXPECT_FALSE(effect);
}

}  // namespace
