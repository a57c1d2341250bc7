/*
 * Builds the dialog that shows one cat and hands its parts to a CatsInfoPanelUI, which is given
 * references to the texts, bars and pictures it has to fill. Each cat in CatLooks gets its own
 * figure and its own list of abilities, all made inactive on the same two spots and recorded
 * together in _catsInfo. The other parts, such as statistics, ranks and the upgrade button, are
 * built once and shared by all cats. AddCatPage calls the builders in layering order, so rays come
 * before figures and bursts come last.
 */
#include "content/menu/cat_page.h"

#include "content/cats/cat_looks.h"
#include "content/cats/cat_rig.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "content/menu/stat_lines.h"
#include "core/events_manager.h"
#include "platform/render/particles.h"
#include "screens/cats/cats_info_panel_ui.h"

#include <fmt/format.h>

#include <map>

namespace {

// The views point at string literals in the table below, so they stay valid for the whole run.
// Text built at run time must not be stored here.
struct Abilities {
    std::string_view icon;
    std::string_view attack;
    /// Empty for a cat that has none to fire.
    std::string_view ultimate{};
};

// AddAbilities looks cats up with at(), which throws for a missing type, so every cat in CatLooks
// needs an entry here. Leaving out the third string makes the page show a single row.
const std::map<ItemType, Abilities> AbilitiesOf{
    {ItemType::Archer,
     {"icon_damage", "Shoots arrows at enemies in range.", "looses one great arrow in a straight line."}},
    {ItemType::Axe,
     {"icon_damage", "Chops at enemies that come close.", "a whirl that hits and knocks back all around."}},
    {ItemType::Dagger,
     {"icon_damage", "Throws daggers at enemies in range.", "up to three golden daggers that knock back."}},
    {ItemType::Lucky, {"coin_silver", "Does not fight, but brings you silver at the start of every wave."}},
    {ItemType::Monashka, {"icon_heal", "Does not fight, but mends the wall again and again during a wave."}},
    {ItemType::Shield,
     {"icon_shield", "Does not fight, but keeps adding to the wall's shield during a wave."}},
    {ItemType::Spear,
     {"icon_damage", "Jabs at enemies within the spear's reach.", "hurls the spear in a straight line."}},
    {ItemType::Shuriken,
     {"icon_damage", "Flings stars at enemies in range.", "two rings of stars fly out in every direction."}},
    {ItemType::Wizard, {"icon_damage", "Casts bolts of magic at enemies in range."}},
    {ItemType::Zeus,
     {"icon_damage", "Lightning leaps from one enemy to the next.",
      "a growing storm strikes all that it reaches."}},
    {ItemType::Sniper,
     {"icon_damage", "Picks off enemies from far away.", "a burst of fast shots that knock back."}},
};

/// Honours only: they change nothing in battle.
constexpr std::array RankNames{"Veteran", "Champion", "Legend"};

// The rays, the figures and the bursts all use this height with x -230, so they share one centre
// and have to move together.
constexpr float StageY = 330;

// `y` is measured from the middle of the list, upwards. The icon ends at x -318 and the text
// starts at -296, so the two columns line up from row to row.
void AddAbility(SceneObject& list, std::string_view icon, std::string text, float y) {
    Kit::Picture(list, icon, Rect::At({-360, y}, {84, 84}));
    Kit::Prose(list, std::move(text), Rect::At({54, y}, {700, 104}), 36).style.align = TextStyle::Align::Left;
}

// The list starts hidden because the lists of all cats lie on top of one another in the same box.
SceneObject& AddAbilities(SceneObject& box, ItemType type) {
    const Abilities& abilities = AbilitiesOf.at(type);
    SceneObject& list = Kit::HiddenGroup(box, CatName(type) + " abilities");
    const bool hasUltimate = !abilities.ultimate.empty();
    // A single row sits in the middle. With an ultimate the rows go to 58 and -54, which leaves 8
    // units between two texts 104 high.
    AddAbility(list, abilities.icon, std::string{abilities.attack}, hasUltimate ? 58 : 0);
    if (hasUltimate)
        AddAbility(list, "icon_ultimate",
                   fmt::format("<color=#D5364D>Ultimate at merge level 4:</color> {}", abilities.ultimate),
                   -54);
    return list;
}

// Returns the glow rather than the cat: the rig hangs below it, so switching the glow on or off
// takes the cat along.
Image& AddFigure(SceneObject& sheet, ItemType type) {
    Image& glow = Kit::Picture(sheet, "fx_glow", Kit::FromTop(-230, StageY, {420, 420}));
    glow.Object().SetActive(false);
    // A point without size, 40 above the bottom of the glow, on which the rig stands.
    SceneObject& feet = Kit::Group(glow.Object(), CatName(type), Kit::FromBottom(0, 40, Vec2{0}));
    auto& animator = AddCatRig(feet, type, 1, 1.2F).Object().Get<Animator>();
    // The event reports upgrades of any cat and every figure listens to it, so each compares the
    // type with its own. Without the test all the rigs would be told to cheer.
    EventsManager::OnItemUpgrade.Add(&animator, [&animator, type](ItemType upgraded) {
        if (upgraded == type) animator.SetTrigger("Cheer");
    });
    return glow;
}

void AddCats(SceneObject& sheet, CatsInfoPanelUI& page) {
    // Added ahead of the figures so that the rays turn behind them.
    Kit::Sunburst(sheet, Kit::FromTop(-230, StageY, {480, 480}), Palette::Gold);
    SceneObject& box =
        Kit::Panel(sheet, "ui_rounded", Kit::FromTop(0, 700, {860, 260}), Color::Hex(0xF5DFB4)).Object();
    // One pass fills both the sheet and _catsInfo, so the entries keep the order of CatLooks.
    for (const CatLook& cat : CatLooks())
        page._catsInfo.push_back({.Type = cat.type,
                                  .Visual = AddFigure(sheet, cat.type),
                                  .Abilities = AddAbilities(box, cat.type),
                                  .Name = CatName(cat.type)});
}

// The texts start empty or as AddStatLines leaves them; this only places them and gives the page
// its references.
void AddStatistics(SceneObject& sheet, CatsInfoPanelUI& page) {
    page._levelText = Kit::Label(sheet, "", Kit::FromTop(210, 190, {400, 100}), 76, Palette::Gold);
    const auto lines = AddStatLines(sheet, Kit::FromTop(210, 380, {460, 240}), 40);
    page._damageText = lines.damage;
    page._speedText = lines.speed;
    page._rangeText = lines.range;
    page._cointText = lines.coins;
    page._shieldText = lines.shield;
    page._healthText = lines.heal;
}

void AddRanks(SceneObject& sheet, CatsInfoPanelUI& page) {
    // The same index picks the name, the level in SkillLevels and the slot in _skillsSelectedList,
    // so the three have to agree in order and length.
    for (std::size_t rank = 0; rank < RankNames.size(); ++rank) {
        // Subtracting 1 centres three slots, at -280, 0 and 280. Another number of ranks would
        // need another offset.
        const float x = (static_cast<float>(rank) - 1) * 280;
        SceneObject& slot = Kit::Panel(sheet, "ui_slot", Kit::FromTop(x, 925, {130, 130})).Object();
        Kit::Picture(slot, "icon_lock", Rect::At({}, {70, 70})).color = Color::Hex(0xA996DC);
        // The star is larger than the lock, 150 against 70, and added after it, so showing the
        // medal is enough to cover the lock.
        SceneObject& medal = Kit::Picture(slot, "icon_star", Rect::At({0, 4}, {150, 150})).Object();
        Kit::Animate(medal, Kit::PopIn(medal));
        page._skillsSelectedList[rank] = medal;
        Kit::Prose(sheet, fmt::format("{}<br>LVL {}", RankNames[rank], CatsInfoPanelUI::SkillLevels[rank]),
                   Kit::FromTop(x, 1042, {260, 92}), 32);
    }
}

Image& AddUpgrade(SceneObject& sheet, CatsInfoPanelUI& page) {
    page._cardFillBar =
        Kit::Bar(sheet, "Cards", Kit::FromTop(16, 1150, {560, 64}), Palette::Health, "icon_cat_card");
    // The amount hangs from the bar, not from the fill that Bar returns, so it is laid out over
    // the bar's whole length.
    page._cardAmountText =
        Kit::Label(*page._cardFillBar->Object().Parent(), "", Rect::Stretched({40, 0}), 42);

    // The style has neither text nor icon, so PushButton leaves its holder empty. The two lines of
    // writing are added below as children of the button itself.
    SceneObject& button = Kit::PushButton(sheet, "Upgrade", Kit::FromTop(0, 1315, {560, 190}),
                                          {.face = Kit::Face::Green}, [&page] { page.UpgradeCard(); })
                              .Object();
    // Laid over the green face but under both labels, which are added afterwards. While it shows,
    // the button looks plum and its writing stays readable.
    page._upgradeBtnFade = Kit::Panel(button, "ui_button_plum", Rect::Stretched());
    Kit::Label(button, "UPGRADE", Kit::FromTop(0, 54, {480, 70}), 56);
    page._upgradeCostText = Kit::Label(button, "", Kit::FromTop(0, 120, {480, 64}), 50, Palette::PaleGold);
    // Gives the text the coin it can draw inline; the first icon in the list is the one the tag
    // <sprite=0> stands for.
    page._upgradeCostText->icons = {Sprite::Named("coin_gold")};
    return button.Get<Image>();
}

// Particles vary from 0.6 of `size` up to `size`, so a burst of 80 mixes stars from 48 to 80. They
// start from a single point in the middle of the figure.
Particles& AddBurst(SceneObject& sheet, std::string_view sprite, int count, float size,
                    std::vector<Color> colors) {
    return Kit::Group(sheet, "Upgrade burst", Kit::FromTop(-230, StageY, Vec2{0}))
        .Add<Particles>(ParticleStyle{.sprite = Sprite::Named(sprite),
                                      .burst = count,
                                      .life = {0.7F, 1.2F},
                                      .speed = {400, 1000},
                                      .gravity = {0, -900},
                                      .drag = 2,
                                      .size = {size * 0.6F, size},
                                      .rotation = {0, 360},
                                      .spin = {-360, 360},
                                      .colors = std::move(colors)});
}

}  // namespace

Image& AddCatPage(SceneObject& layer) {
    // The page component sits on this holder, outside the dialog's root. Hiding the root therefore
    // leaves the object that carries the page active.
    SceneObject& holder = Kit::Group(layer, "Cat page");
    auto& page = holder.Add<CatsInfoPanelUI>();
    // The lambda keeps a reference to the page. The close button lives below the holder that owns
    // the page, as does the upgrade button with its own reference.
    const Kit::DialogParts dialog = Kit::Dialog(holder, "Root", {990, 1480}, "", [&page] { page.Close(); });
    page._mainPanel = dialog.root;
    page._nameText = dialog.title;
    AddCats(dialog.sheet, page);
    AddStatistics(dialog.sheet, page);
    AddRanks(dialog.sheet, page);
    Image& upgrade = AddUpgrade(dialog.sheet, page);
    page._catUpgradeParticle = AddBurst(dialog.sheet, "fx_star", 14, 80, {Palette::Gold, Palette::PaleGold});
    page._catUpgradeParticle2 =
        AddBurst(dialog.sheet, "fx_confetti", 36, 30, {Palette::LevelTrim.begin(), Palette::LevelTrim.end()});
    return upgrade;
}
