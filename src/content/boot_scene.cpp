/*
 * Builds the loading screen: a canvas with a backdrop, the crest, three cats, a running text and a
 * progress bar. The pictures move by themselves through looping clips. `BeforeAwake` sits on the
 * canvas and is given the panel and the bar, so both have to be built before it can be set up.
 */
#include "content/boot_scene.h"

#include "content/cats/cat_rig.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/menu/tab_screen.h"
#include "core/data/cache_manager.h"
#include "core/startup/before_awake.h"
#include "core/startup/loading_text.h"

namespace {

void AddCrest(SceneObject& panel) {
    SceneObject& halo = Kit::Picture(panel, "menu_halo", Kit::FromTop(0, 760, {1540, 1540})).Object();
    Kit::Animate(halo, Kit::Spin(halo, 40));
    SceneObject& crest = Kit::Picture(panel, "game_crest", Kit::FromTop(0, 760, {800, 750})).Object();
    Kit::Animate(crest, Kit::Bob(crest, 14, 2.4F));
    Kit::Ribbon(panel, "WHISKERGUARD", Kit::FromTop(0, 1220, {1040, 190}));
}

void AddGuards(SceneObject& panel) {
    const auto addGuard = [&](ItemType kind, int level, Vec2 feet, float scale) {
        // The group has no size and serves only as a point: the rig puts the cat's feet on its
        // origin, so `feet` is measured from the top of the panel.
        AddCatRig(Kit::Group(panel, "Guard", Kit::FromTop(feet.x, feet.y, {0, 0})), kind, level, scale);
    };
    addGuard(ItemType::Wizard, 2, {-320, 1900}, 1.1F);
    addGuard(ItemType::Shield, 3, {320, 1900}, 1.1F);
    // Larger and with its feet 50 units lower than the others, the archer seems to stand in front.
    addGuard(ItemType::Archer, 4, {0, 1950}, 1.35F);
}

void AddConnectingText(SceneObject& panel) {
    SceneObject& label = Kit::Label(panel, "Connecting", Kit::FromTop(0, 2200, {700, 80}), 56).Object();
    auto& text = label.Add<LoadingText>();
    // The events lie 0.25 apart, and from 0.8 round to 0.05 is 0.25 as well, so the text changes
    // at an even beat across the loop's seam.
    Kit::Animate(label, {.seconds = 1.2F,
                         .loops = true,
                         .events = {{0.05F, [&text] { text.UpdateText(); }},
                                    {0.3F, [&text] { text.UpdateText2(); }},
                                    {0.55F, [&text] { text.UpdateText3(); }},
                                    {0.8F, [&text] { text.UpdateText4(); }}}});
}

void Build() {
    SceneObject& canvas = Scenes::NewObject("Canvas");
    canvas.SetRect({});
    canvas.Add<Canvas>().fitTo = Kit::Column;

    SceneObject& panel = Kit::Group(canvas, "LoadingPanel", Rect::At({0, 0}, Kit::Column));
    AddMenuBackdrop(panel);
    AddCrest(panel);
    AddGuards(panel);
    AddConnectingText(panel);

    auto& loading = canvas.Add<BeforeAwake>();
    loading.loadingPanel = panel;
    loading.fillBar =
        Kit::Bar(panel, "Progress", Kit::FromTop(0, 2100, {760, 64}), Palette::Gold, "icon_cats");
    canvas.Add<CacheManager>();
}

}  // namespace

SceneDefinition BootScene() { return {.name = "Boot", .build = Build}; }
