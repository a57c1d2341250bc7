/*
 * Checks how the picture adapts to the screen: canvas and camera scale, orientation changes,
 * copied layouts, drawing order and backgrounds that cover their area. It also covers the shimmer
 * on buttons and the flight of an unlock icon. Some tests build a few objects in a bare engine,
 * where timing and order can be followed exactly, while others resize or run the whole game and
 * measure real objects. The outline test goes as far as drawing the button to pixels twice, with
 * and without the light, and comparing the two.
 */
#include "content/kit/palette.h"
#include "core/events_manager.h"
#include "platform/base/guard.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/auto_set_sorting_order.h"
#include "screens/adaptation/background_size_adapter.h"
#include "screens/adaptation/blicks_controller_ui.h"
#include "screens/adaptation/icon_to_place_ui.h"
#include "screens/adaptation/screen_manager.h"
#include "screens/adaptation/ui_converter.h"
#include "support/rasteriser.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

SceneObject& NewRect(Vec2 size = Vec2{100}) {
    SceneObject& object = Scenes::NewObject("Rect");
    object.SetRect(Rect::At({0, 0}, size));
    return object;
}

bool IsInk(const Vec3& color) {
    // The palette holds channels from 0 to 1 and the picture from 0 to 255. Each channel may be
    // off by 8.
    const Vec3 ink = Vec3{Palette::Ink.r, Palette::Ink.g, Palette::Ink.b} * 255.0F;
    return glm::all(glm::lessThanEqual(glm::abs(color - ink), Vec3{8}));
}

/// Filtering blends the pixels at an outline's edges with what lies beside it, so only those with ink
/// all round are surely the outline.
bool IsInkAllRound(const Picture& picture, Vec2i pixel) {
    // Reads all eight neighbours, so the pixel must lie at least one in from the picture's edge.
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            if (!IsInk(picture.At(pixel + Vec2i{x, y}))) return false;
    return true;
}

/// The face of a yellow button, which runs from #FFDD4A to #FFAE24.
bool IsButtonYellow(const Vec3& color) { return color.r > 240 && color.b < 100; }

TEST(ScreenFit, TheColumnAndTheFieldStayAlignedWhicheverSideChanges) {
    struct Case {
        Vec2 screen;
        float canvasFactor;
        float cameraSize;
    };
    // One game goes through all the sizes, so each case also starts from the layout the last one
    // left behind.
    TestGame game;
    // The third changes only the width of a portrait screen, the sixth only the height of a landscape one.
    for (const auto& [screen, canvasFactor, cameraSize] : {Case{{1080, 2520}, 1, 5.25F},
                                                           {{1080, 1920}, 0.8F, 5},
                                                           {{540, 1920}, 0.5F, 8},
                                                           {{720, 1600}, 2.0F / 3, 5},
                                                           {{1920, 1080}, 1, 5},
                                                           {{1920, 540}, 0.5F, 5},
                                                           {{1600, 1200}, 1600.0F / 1920, 20.0F / 3},
                                                           {{1080, 2400}, 1, 5}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        game.Resize(screen);
        game.Step(2);
        // In portrait the factor is the smaller of width / 1080 and height / 2400: 1080 x 1920
        // gives 1920 / 2400 = 0.8. In landscape the same holds with 1920 and 1080.
        EXPECT_FLOAT_EQ(ScreenManager::Instance->baseCanvas->Get<Canvas>().ScaleFactor(), canvasFactor);
        // The camera keeps 5 until the screen is narrower for its height than the reference, and
        // then grows to keep the width in view. For 540 x 1920 that is 5 * (1920 / 540) / (2400 /
        // 1080) = 8, and for 1600 x 1200 it is 5 * (16 / 9) / (4 / 3) = 20 / 3.
        EXPECT_FLOAT_EQ(Camera::Main()->size, cameraSize);

        const Box column = TestGame::Find("Canvas/Column").WorldBox();
        EXPECT_LT(glm::distance(column.Centre(), screen / 2.0F), 0.1F);
        // The column's top right corner must meet the world point (2.25, 5), which has the
        // proportions of 1080 x 2400: 5 * 1080 / 2400 = 2.25.
        EXPECT_LT(glm::distance(column.max, Camera::Main()->WorldToScreen({2.25F, 5})), 0.1F);
    }
}

TEST(ScreenFit, ATurnIsReportedAsANewSizeFirstAndThenAppliesItsOwnSet) {
    TestGame game;
    ScreenManager& screen = *ScreenManager::Instance;
    // An unusual value, so that finding it in _enemyScale later proves that the landscape set was
    // applied.
    screen._enemyScaleLand = 3;
    SceneObject& prop = Scenes::NewObject("Prop");
    screen._convertList.push_back(
        {prop, Scenes::NewObject("Land", {4, 0}), Scenes::NewObject("Port", {0, 4})});
    std::vector<ScreenOrieantation> heard;
    screen.OnScreenChange.Add(&prop, [&](ScreenOrieantation orientation) { heard.push_back(orientation); });

    game.Resize({1920, 1080});
    game.Step(5);
    // The new size is first reported under the old orientation and then once under the new one,
    // even though five frames go by.
    EXPECT_THAT(heard, testing::ElementsAre(ScreenOrieantation::Portrait, ScreenOrieantation::Landscape));
    EXPECT_EQ(screen._enemyScale, 3);
    EXPECT_EQ(prop.Position(), Vec2(4, 0));
}

TEST(LayoutCopy, PairsChildrenByIndexAndSparesUncheckedTrees) {
    const TestEngine engine;
    // The return type is spelled out because a lambda would otherwise return the object by value
    // and not the reference.
    const auto tree = [](float side, Color color, int children) -> SceneObject& {
        SceneObject& root = NewRect();
        for (int i = 0; i < children; ++i) {
            SceneObject& child = root.AddChild("Child", Rect::At({side, 0}, Vec2{side}));
            child.AddChild("Leaf", Rect::At({0, 0}, Vec2{side})).Add<Image>().color = color;
        }
        return root;
    };
    const Color red{1, 0, 0};
    // Three children against two, so the last one has no counterpart to copy from.
    SceneObject& live = tree(10, Color{}, 3);
    const SceneObject& layout = tree(50, red, 2);
    live.Child(1).tag = "Uncheck";

    UIConverter::CopyRectTransform(live, layout);
    UIConverter::CopyImage(live, layout);
    // Child 0 takes the layout's side and colour. Child 1 is spared by its tag and child 2 for
    // want of a partner, so both keep side 10 and the default colour.
    for (const auto& [index, side, color] :
         {std::tuple{0, 50.0F, red}, {1, 10.0F, Color{}}, {2, 10.0F, Color{}}}) {
        const SceneObject& leaf = live.Child(index).Child(0);
        // A child sits at its own side's distance from the root, so this checks both the place and
        // the size that were copied.
        EXPECT_EQ(leaf.WorldBox(), Box::Around({side, 0}, Vec2{side})) << index;
        EXPECT_EQ(leaf.Get<Image>().color, color) << index;
    }
}

TEST(Sorting, WhatStandsLowerIsDrawnInFrontAndKeepsItsOwnLayers) {
    TestEngine engine;
    SceneObject& figure = Template{
        "Figure", [](SceneObject& root) {
            auto& hat = root.Add<SpriteView>();
            hat.order = 3;
            root.Add<AutoSetSortingOrder>()._spriteRenderers = {hat};
        }}.Clone();
    const auto orderAt = [&](float y) {
        figure.SetPosition({0, y});
        engine.Step();
        return figure.Get<SpriteView>().DrawOrder();
    };
    // The row is the height times -100, cut towards zero: 1.237 gives -123, and the hat's own 3 is
    // added.
    EXPECT_EQ(orderAt(1.237F), -123 + 3);
    // The figure is not dynamic yet, so moving it leaves the row it had.
    EXPECT_EQ(orderAt(-2.5F), -123 + 3);
    figure.Get<AutoSetSortingOrder>().IsDynamic = true;
    EXPECT_EQ(orderAt(-2.5F), 250 + 3);
    // 0.9 is cut to 0, which leaves just the hat's own order.
    EXPECT_EQ(orderAt(-0.009F), 3);
}

TEST(Sorting, SurvivesAPartThatGoesAndPartsLeftBehindKeepTheirRow) {
    TestEngine engine;
    SceneObject& figure = Template{
        "Figure", [](SceneObject& root) {
            auto& sorter = root.Add<AutoSetSortingOrder>();
            sorter.IsDynamic = true;
            for (const int order : {1, 2}) {
                auto& part = root.AddChild("Part").Add<SpriteView>();
                part.order = order;
                sorter._spriteRenderers.emplace_back(&part);
            }
        }}.Clone();
    figure.SetPosition({0, -1});
    engine.Step();
    SceneObject& kept = figure.Child(0);
    // The part leaves the figure but stays in the sorter's list.
    kept.SetParent(nullptr);
    // The first part has moved out, so index 0 is now the second one.
    figure.Child(0).Destroy();
    engine.Step();

    const int caught = CaughtExceptionCount();
    figure.SetPosition({0, -2});
    engine.Step();
    // The missing part costs one caught exception in this frame, and the part that remains must
    // still get its row, as checked next.
    EXPECT_EQ(CaughtExceptionCount(), caught + 1) << "a part has gone";

    // The part taken away follows its character's row while the character lasts, and then keeps it.
    EXPECT_EQ(kept.Get<SpriteView>().DrawOrder(), 200 + 1);
    figure.Destroy();
    engine.Step();
    EXPECT_EQ(kept.Get<SpriteView>().DrawOrder(), 200 + 1);
    // With the sorter gone, the row has become part of the order itself: 200 + 1.
    EXPECT_EQ(kept.Get<SpriteView>().order, 200 + 1);
}

TEST(Background, CoversItsAreaByResizingOrByScaling) {
    TestEngine engine;
    SceneObject& picture = NewRect({960, 480});
    picture.Add<Image>(Sprite::Stack("wide", {1000, 500}, {}));
    auto& adapter = picture.Add<BackgroundSizeAdapter>();
    adapter.Canvas = NewRect({1080, 1920});
    adapter.isAdaptedWithScale = true;
    engine.Step();
    // The height decides: 1920 / 480 = 4 against 1080 / 960 = 1.125, and the larger factor covers
    // both sides.
    EXPECT_EQ(picture.Scale(), Vec2(4, 4));

    adapter.isAdaptedWithScale = false;
    // Nothing calls the adapter here, so it has to notice the change by itself within this time.
    // The size becomes 960 * 4 by 480 * 4.
    engine.RunFor(1.1F);
    EXPECT_EQ(picture.Size(), Vec2(3840, 1920));
}

TEST(Shimmer, SweepsForTwoSecondsSoonAfterTheStartAndThenEveryFiveToSeven) {
    TestEngine engine;
    // Shared with the component, so the test reads the very values the sweep writes.
    const auto material = std::make_shared<Material>();
    Template{"Shine", [&](SceneObject& root) { root.Add<BlicksControllerUI>()._blickMaterial = material; }}
        .Clone();
    const auto isSweeping = [&] {
        // At 0 and from 1 on the band is off the face, so only values strictly between count as a
        // sweep.
        return material->GetFloat("_Scroll") > 0 && material->GetFloat("_Scroll") < 1;
    };

    // The first sweep may start between 0.95 s and 3.05 s.
    EXPECT_FALSE(engine.RunUntil(isSweeping, 0.95F));
    ASSERT_TRUE(engine.RunUntil(isSweeping, 2.1F));
    // Still sweeping after 1.9 s and done after 2.1 s, which brackets the two seconds.
    engine.RunFor(1.9F);
    EXPECT_TRUE(isSweeping());
    engine.RunFor(0.2F);
    // Counted from the start of the last sweep, nothing comes before 2.1 + 2.8 = 4.9 s, and the
    // next is there by 7.1 s. The five to seven seconds thus run from start to start.
    EXPECT_FALSE(engine.RunUntil(isSweeping, 2.8F));
    EXPECT_TRUE(engine.RunUntil(isSweeping, 2.2F));
}

TEST(Background, TheNightSkyCoversTheTalentWindowInItsOwnProportionsHungFromTheTop) {
    TestGame game;
    const SceneObject& pane = TestGame::Find("Tree area/Pane");
    SceneObject& sky = TestGame::Find("Tree area/Pane/talent_night");
    const Vec2 picture = sky.Get<Image>().sprite.Size();
    // Covering alone would allow a stretched or badly placed sky, so the proportions and the top
    // edge are checked as well. The top may be off by a hundredth of the drawn height.
    const auto expectCovered = [&] {
        const Box seen = pane.WorldBox();
        const Box drawn = sky.WorldBox();
        // Within a hundredth of a pixel.
        const Box slack = Box::Around(drawn.Centre(), drawn.Size() + 0.01F);
        EXPECT_TRUE(slack.Contains(seen.min) && slack.Contains(seen.max));
        EXPECT_NEAR(drawn.Size().x / drawn.Size().y, picture.x / picture.y, 1e-3F);
        EXPECT_NEAR(drawn.max.y, seen.max.y, 0.01F * drawn.Size().y);
    };
    for (const Vec2& screen : {Vec2{1080, 2400}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        game.Resize(screen);
        game.Step(2);
        expectCovered();
    }

    // Half as tall again as the picture: it grows by half and overhangs at the sides.
    SceneObject& area = TestGame::Find("Tree area");
    area.SetSize(area.Size() + Vec2{0, picture.y / 2});
    // Called directly so that the size can be checked at once, without waiting for the adapter's
    // own turn.
    sky.Get<BackgroundSizeAdapter>().Adapt();
    EXPECT_EQ(sky.Size(), picture * 1.5F);
    game.Step();
    expectCovered();
}

TEST(Shimmer, AGleamCrossesTheMenusBattleButtonEveryFewSeconds) {
    TestGame game;
    const Image& face = TestGame::Find("Main menu/Root/Battle").Get<Image>();
    // The lambdas below read through the material, so the test must stop here if there is none.
    ASSERT_NE(face.material, nullptr);
    const auto scroll = [&] { return face.material->GetFloat("_Scroll"); };
    const auto isSweeping = [&] { return scroll() > 0 && scroll() < 1; };

    // The first starts within three seconds of the scene, and crosses at half the face a second.
    ASSERT_TRUE(game.RunUntil(isSweeping, 3));
    const float start = scroll();
    game.RunFor(1);
    EXPECT_NEAR(scroll() - start, 0.5F, 0.02F);
    ASSERT_TRUE(game.RunUntil([&] { return !isSweeping(); }, 1.1F));
    // The sweep has to end past the far edge, not break off by falling back to 0.
    EXPECT_GE(scroll(), 1);
    // Two of at most seven seconds have gone by since the start, so the next sweep is no more than
    // about five away.
    EXPECT_TRUE(game.RunUntil(isSweeping, 5.1F));
}

TEST(Shimmer, TheBattleButtonsGleamLightsItsFaceAndLeavesItsDarkOutlineAsItWas) {
    TestGame game;
    for (const Vec2& screen : {Vec2{1080, 2400}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        game.Resize(screen);
        game.Step(2);
        const SceneObject& button = TestGame::Find("Main menu/Root/Battle");
        Material& material = *button.Get<Image>().material;
        const Box box = button.WorldBox();
        // World heights grow upwards and picture rows downwards, so the box's top gives the first
        // row: on a screen 2400 high, a top at 600 is row 1800. Rounding outwards keeps the whole
        // button in the picture.
        const Vec2i origin{glm::floor(Vec2{box.min.x, screen.y - box.max.y})};
        const Vec2i size = Vec2i{glm::ceil(Vec2{box.max.x, screen.y - box.min.y})} - origin;
        // With the band off the face this is the picture to compare with. The game does not step
        // between the two drawings, so nothing but the scroll differs.
        material.SetFloat("_Scroll", 0);
        const Picture unlit = Rasterise(game.GetEngine().Draw(), origin, size);
        // Half way across, the band is at its brightest over the middle of the face.
        material.SetFloat("_Scroll", 0.5F);
        const Picture lit = Rasterise(game.GetEngine().Draw(), origin, size);

        // Moved into the picture's own columns, where a pixel's centre lies half a unit after its
        // index.
        const float middle = box.Centre().x - static_cast<float>(origin.x);
        // The band's half width.
        const float reach = box.Size().x * 0.15F;
        int outline = 0;
        int outlineChanged = 0;
        float outlineChange = 0;
        int face = 0;
        // Starts at the top because it keeps the smallest gain. With no face pixels it would pass
        // unearned, which is why their number is checked too.
        float faceGain = 255;
        // The outermost pixels are left out because IsInkAllRound looks at the neighbours.
        for (int y = 1; y + 1 < size.y; ++y)
            for (int x = 1; x + 1 < size.x; ++x) {
                const float offset = std::abs(static_cast<float>(x) + 0.5F - middle);
                // Pixels outside the band could not change anyway and would only swell the counts.
                if (offset >= reach) continue;
                const Vec3& before = unlit.At({x, y});
                const Vec3& after = lit.At({x, y});
                // Near the band's peak, and above the foot of the yellow, which the lit face stops short of.
                const bool isLitFace = IsButtonYellow(before) && offset < reach * 0.3F && y < size.y * 3 / 4;
                // Ink under the band: the button's outline, and the label's, which lies over the light.
                if (IsInkAllRound(unlit, {x, y})) {
                    ++outline;
                    const Vec3 difference = glm::abs(after - before);
                    const float change = std::max({difference.r, difference.g, difference.b});
                    outlineChange = std::max(outlineChange, change);
                    outlineChanged += change > 2;
                } else if (isLitFace) {
                    ++face;
                    faceGain = std::min(faceGain, after.b - before.b);
                }
            }
        // Makes sure that enough outline was looked at, since a largest change of 0 also results
        // from finding none.
        EXPECT_GE(outline, 500);
        EXPECT_LE(outlineChange, 2) << outlineChanged << " of the " << outline << " outline pixels changed";
        EXPECT_GE(face, 100);
        // The yellow is near full in red and green already, so the light shows in its blue.
        EXPECT_GE(faceGain, 30);
    }
}

TEST(UnlockIcon, FliesToItsButtonAndAnnouncesTheUnlockOnceItHasFaded) {
    TestEngine engine;
    // The flight is wired by hand with everything it moves, fades or plays. The tab stands for the
    // button it flies to.
    auto& flight = NewRect().Add<IconToPlaceUI>();
    flight._openingType = OpeningType::Collection;
    flight._curve = Curve::Ramp(0, 1);
    flight._aimPos = Scenes::NewObject("Tab", {300, 40});
    flight._icon = NewRect();
    flight._boomParticleTransform = NewRect();
    flight._boomParicle = flight._boomParticleTransform->Add<Particles>(ParticleStyle{.burst = 1});
    flight._image = NewRect().Add<Image>();
    flight._newFeature = NewRect().Add<Image>();
    flight._text = NewRect().Add<Text>();
    flight._fadeAim = 0.25F;
    int announcements = 0;
    EventsManager::OnCollectionUnlockedComplete.Add(&flight, [&] { ++announcements; });

    flight.ToPos();
    engine.RunFor(0.9F);
    // After 0.9 s the burst is already at the tab and playing, but the unlock is not announced
    // until the fade is over, between 0.9 and 1.05 s.
    EXPECT_EQ(flight._boomParticleTransform->Position(), Vec2(300, 40));
    EXPECT_TRUE(flight._boomParicle->IsPlaying());
    EXPECT_EQ(announcements, 0);
    engine.RunFor(0.15F);
    // Exactly one announcement, by which time the image has reached the alpha set in _fadeAim.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(flight._image->color.a, 0.25F);
}

}  // namespace
