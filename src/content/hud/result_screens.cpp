/*
 * Builds what follows a battle: the revive offer and the screens for defeat and victory, all in
 * the stage's results layer. AddResult is shared by both outcomes and stacks a dimmer, a headline,
 * a reward sheet and two buttons, whose height on the screen follows from the number of card rows.
 * The gold text and one hidden tile per cat kind are registered with the result panel. Entrances
 * are staggered by delay, from the headline at 0 to "Continue" at 0.9 seconds.
 */
#include "content/hud/result_screens.h"

#include "balance/balance.h"
#include "content/cats/cat_looks.h"
#include "content/hud/offer_dialogs.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/stage.h"
#include "core/game_manager.h"
#include "core/instances.h"
#include "platform/ui/layouts.h"
#include "screens/results/result_panels.h"
#include "screens/results/revive_panel_ui.h"

#include <fmt/format.h>

using namespace Kit;

namespace {

constexpr int TilesPerRow = 4;
const Vec2 TileSize{196, 260};
constexpr float TileGap = 18;
/// High enough that a second tap on "Continue" misses the menu's battle button.
constexpr float SheetTop = 930;

// What sets one outcome apart from the other. The two views don't own their text, so they need
// literals or strings that live until the screen is built.
struct Mood {
    std::string name;
    std::string title;
    std::string_view ribbon;
    std::string_view picture;
    Color light;
};

// The text takes its amount from RevivePanelUI::SilverGift, so the promise follows that constant.
void AddReviveOffer(Stage& stage) {
    auto& panel = Group(stage.results, "RevivePanel").Add<RevivePanelUI>();
    const std::string text = fmt::format(
        "Fight this wave again with the wall at full health and {} more silver.", RevivePanelUI::SilverGift);
    const OfferSheet sheet = AddOfferSheet(panel.Object(), {.name = "ReviveOffer",
                                                            .title = "REVIVE?",
                                                            .text = text,
                                                            .onWatch = [&panel] { panel.Revive(); },
                                                            .onRefuse = [&panel] { panel.NoThanks(); }});
    panel._mainPanel = sheet.root;
    Picture(sheet.showcase, "icon_revive", Rect::Stretched({-20, -20}));
}

// The stand scales and the picture inside it bobs, each with its own animator, so the two motions
// don't disturb each other.
void AddHeadline(SceneObject& root, const Mood& mood) {
    Sunburst(root, FromTop(0, 490, {1400, 1400}), mood.light);
    SceneObject& stand = Group(root, "Stand", FromTop(0, 470, {560, 514}));
    PopInAfter(stand, 0);
    SceneObject& picture = Picture(stand, mood.picture, Rect::Stretched()).Object();
    Animate(picture, Bob(picture, 12, 2));
    PopInAfter(*Ribbon(root, mood.title, FromTop(0, 815, {920, 190}), mood.ribbon).Object().Parent(), 0.1F);
}

Text& AddGold(SceneObject& sheet) {
    SceneObject& prize = Group(sheet, "GoldPrize", FromTop(0, 160, {460, 180}));
    PopInAfter(prize, 0.45F);
    Text& amount = Counter(prize, "Gold", Rect::At({20, 0}, {380, 130}), "coin_gold");
    amount.style.size = 84;
    amount.color = Palette::Gold;
    Twinkle(prize, Rect::At({0, 0}, {460, 160}), Palette::Gold, 5);
    return amount;
}

// The delay grows with the tile's place among all kinds, hidden ones included: 0.6 seconds for the
// first and 0.75 for the fourth. The animator rewinds when shown, so the wait counts from the
// moment the tile appears.
RewardInfo AddCardTile(SceneObject& tiles, ItemType kind) {
    SceneObject& tile = HiddenGroup(tiles, CatName(kind) + "Reward");
    PopInAfter(tile, 0.6F + 0.05F * static_cast<float>(tile.SiblingIndex()));
    Panel(tile, "ui_tile", Rect::Stretched(), Palette::LevelPlate[1]);
    Picture(tile, CatPortrait(kind, 1), FromTop(0, 96, {170, 170}));
    Picture(tile, "icon_cat_card", FromBottom(-46, 56, {72, 72}));
    return {kind, tile, Label(tile, "", FromBottom(36, 56, {96, 70}), 54)};
}

/// Sized for the most kinds that can be drawn. Returns where it ends.
float AddRewards(ResultPanel& panel, Vec2i kindRange) {
    // The upper end of the range is exclusive: {2, 5} means 4 kinds at most. The maximum covers a
    // range such as {3, 3}, where y - 1 would fall below x.
    const int mostKinds = std::max(kindRange.x, kindRange.y - 1);
    // Rounds up, so 4 kinds take one row and 5 take two. One row makes the sheet 330 + 278 = 608
    // high, ending at 1538; two rows end at 1816.
    const int rows = (mostKinds + TilesPerRow - 1) / TilesPerRow;
    const float tilesHeight = static_cast<float>(rows) * (TileSize.y + TileGap);
    const Vec2 size{1000, 330 + tilesHeight};
    SceneObject& sheet =
        Panel(*panel._mainPanel, "ui_panel", FromTop(0, SheetTop + size.y / 2, size)).Object();
    PopInAfter(sheet, 0.2F);
    panel._goldText = AddGold(sheet);

    // Four tiles and three gaps take 838 of the 880 units, so a fifth column would need a wider
    // sheet.
    SceneObject& tiles = Group(sheet, "CardPrizes", FromTop(0, 260 + tilesHeight / 2, {880, tilesHeight}));
    auto& layout = tiles.Add<GridLayout>();
    layout.cellSize = TileSize;
    layout.spacing = Vec2{TileGap};
    layout.columns = TilesPerRow;
    layout.alignsLastRow = true;
    // Every cat kind gets a tile, although the sheet has room only for the most kinds of one draw.
    // Showing more than that would run past its lower edge.
    for (const ItemType kind : CatKinds()) panel._rewardsInfo.push_back(AddCardTile(tiles, kind));
    return SheetTop + size.y;
}

template <class Result> SceneObject& AddResult(Stage& stage, const Mood& mood, Vec2i kindRange) {
    auto& panel = Group(stage.results, mood.name + "Panel").Add<Result>();
    SceneObject& root = HiddenGroup(panel.Object(), mood.name);
    // Has to be set before AddRewards, which hangs the sheet on it.
    panel._mainPanel = root;
    Dimmer(root);
    AddHeadline(root, mood);
    const float buttonRow = AddRewards(panel, kindRange) + 140;

    GameManager& game = *stage.hub._GameManager;
    Button& next = PushButton(root, "Continue", FromTop(0, buttonRow, {620, 190}),
                              {.text = "CONTINUE", .textSize = 76}, [&game] { game.Restart(); });
    PopInAfter(next.Object(), 0.9F);
    panel._doubleBtn =
        PushButton(root, "Double", FromTop(0, buttonRow + 200, {420, 140}),
                   {.face = Face::Green, .text = "x2", .icon = "icon_ad"}, [&panel] { panel.Double(); })
            .Object();
    return root;
}

}  // namespace

void BuildResultScreens(Stage& stage) {
    const LevelRewards& rewards = stage.balance.rewards;
    AddReviveOffer(stage);
    AddResult<LosePanel>(
        stage, {"Defeat", "DEFEAT", "ui_ribbon_plum", "result_lose", Palette::Shield.WithAlpha(0.3F)},
        rewards.ItemsLoseMinMaxCount);
    SceneObject& victory = AddResult<WinPanel>(
        stage, {"Victory", "VICTORY!", "ui_ribbon", "result_win", Palette::Gold.WithAlpha(0.8F)},
        rewards.ItemsWinMinMaxCount);
    // Added after the whole screen, so the stars and the confetti are drawn over it. The burst
    // starts at 470, the centre of the headline's stand.
    StarBurst(victory, FromTop(0, 470, {0, 0}), 600);
    Confetti(victory);
}
