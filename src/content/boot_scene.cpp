#include "content/boot_scene.h"

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "core/data/cache_manager.h"
#include "core/startup/before_awake.h"
#include "core/startup/loading_text.h"

namespace {

constexpr Color Sky = Color::Hex(0x4A9BEF);

void AddSky(SceneObject& panel) {
    Kit::Dimmer(panel, Sky);
    SceneObject& halo = Kit::Picture(panel, "menu_halo", Kit::FromTop(0, 900, {2000, 2000})).Object();
    Kit::Animate(halo, Kit::Spin(halo, 40));
    Kit::Picture(panel, "cloud_small", Kit::FromTop(-340, 300, {220, 120}));
    Kit::Picture(panel, "cloud", Kit::FromTop(370, 470, {360, 200}));
    Kit::Picture(panel, "cloud_long", Kit::FromTop(-330, 2170, {560, 220}));
    Kit::Picture(panel, "cloud", Kit::FromTop(380, 1690, {300, 170}));
}

void AddConnectingText(SceneObject& panel) {
    SceneObject& label = Kit::Label(panel, "Connecting", Kit::FromTop(0, 1860, {700, 80}), 56).Object();
    auto& text = label.Add<LoadingText>();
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
    AddSky(panel);
    SceneObject& crest = Kit::Picture(panel, "game_crest", Kit::FromTop(0, 900, {800, 750})).Object();
    Kit::Animate(crest, Kit::Bob(crest, 14, 2.4F));
    Kit::Ribbon(panel, "Whiskerguard", Kit::FromTop(0, 1370, {1000, 190}));
    AddConnectingText(panel);

    auto& loading = canvas.Add<BeforeAwake>();
    loading.loadingPanel = panel;
    loading.fillBar =
        Kit::Bar(panel, "Progress", Kit::FromTop(0, 1960, {760, 64}), Palette::Gold, "icon_cats");
    canvas.Add<CacheManager>();
}

}  // namespace

SceneDefinition BootScene() { return {.name = "Boot", .build = Build}; }
