/*
 * Builds the main menu's tab: a floating island with the chapter's picture, arrows to change
 * chapter, three chests with a trail of dots, and the battle button. MainMenuUI receives
 * references to these parts and the sprites to swap between, while the button actions lead back to
 * its Left, Right and ToBattle. The cats of all five chapters stand on the one island from the
 * start, and Residents shows a group when the island's picture is its own. Parts are added from
 * back to front.
 */
#include "content/menu/chapter_menu.h"

#include "content/cats/cat_rig.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/menu/tab_screen.h"
#include "screens/adaptation/blicks_controller_ui.h"
#include "screens/menu/main_menu_ui.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The place in `cats` decides where a cat stands and how strong it looks: the first two are
// smaller and at the back, the third is in front.
struct Chapter {
    std::string_view name;
    /// Left, right, and in front.
    std::array<ItemType, 3> cats;
};

// The position in this list is the chapter's number less one. It picks the sprite names, the
// scenery and the level of the residents, so reordering the list changes them all.
constexpr std::array Chapters{
    Chapter{"Clover Meadow", {ItemType::Wizard, ItemType::Shield, ItemType::Archer}},
    Chapter{"Drizzle Marsh", {ItemType::Spear, ItemType::Monashka, ItemType::Zeus}},
    Chapter{"Amber Gorge", {ItemType::Dagger, ItemType::Lucky, ItemType::Sniper}},
    Chapter{"Frostwhisker Pass", {ItemType::Archer, ItemType::Shuriken, ItemType::Axe}},
    Chapter{"Moonlit Hollow", {ItemType::Zeus, ItemType::Monashka, ItemType::Wizard}}};

// Shared by the halo and the island so that the rays turn around the picture's middle.
constexpr float IslandY = 910;
// Shared by AddChest and AddDots, which keeps the larger dots exactly below their chests.
constexpr float ChestSpacing = 300;

/// Keeps `cats` on the island only while it shows their chapter's picture.
class Residents : public Behaviour {
public:
    Sprite picture;
    Ref<SceneObject> cats;

protected:
    // Compares the picture on every frame, so the menu only has to change the island's sprite. A
    // locked picture matches no group, so all the cats are hidden then. It has to sit on the
    // object with the island's Image, which it reads.
    void OnAfterFrame() override { cats->SetActive(Object().Get<Image>().sprite == picture); }
};

void AddResidents(SceneObject& island, const Chapter& chapter, const Sprite& picture, int level) {
    SceneObject& cats = Kit::HiddenGroup(island, "Cats");
    // Each cat hangs from a point without size placed at its feet, so a change of scale leaves it
    // standing on the same spot.
    const auto stand = [&cats](ItemType type, int catLevel, Vec2 feet, float scale) {
        AddCatRig(Kit::Group(cats, "Spot", Rect::At(feet, Vec2{0})), type, catLevel, scale);
    };
    // The pair at the back is two levels behind the chapter but at least 1, giving 1, 1, 1, 2 and
    // 3 over the five chapters. The front cat runs 2, 2, 3, 4 and 4. It is added last so that it
    // overlaps the others.
    stand(chapter.cats[0], std::max(1, level - 2), {-184, -150}, 0.76F);
    stand(chapter.cats[1], std::max(1, level - 2), {184, -150}, 0.76F);
    stand(chapter.cats[2], std::clamp(level, 2, 4), {0, -190}, 0.87F);
    auto& residents = island.Add<Residents>();
    // This must be the same sprite that goes into the chapter's EnvironmentSprite, or the
    // comparison in Residents would not match. AddIsland passes one sprite to both.
    residents.picture = picture;
    residents.cats = cats;
}

void AddIsland(SceneObject& root, MainMenuUI& menu, std::span<const Ref<SceneObject>> sceneries) {
    SceneObject& halo = Kit::Picture(root, "menu_halo", Kit::FromTop(0, IslandY, {1540, 1540})).Object();
    Kit::Animate(halo, Kit::Spin(halo, 90));

    menu._environmenImage = Kit::Picture(root, "chapter1_picture", Kit::FromTop(0, IslandY, {874, 840}));
    SceneObject& island = menu._environmenImage->Object();
    // The residents are children of the island, so they rise and sink with it.
    Kit::Animate(island, Kit::Bob(island, 14, 3.6F));
    for (std::size_t index = 0; index < Chapters.size(); ++index) {
        const int level = static_cast<int>(index) + 1;
        const Sprite picture = Sprite::Named(fmt::format("chapter{}_picture", level));
        // Adds one entry per chapter in order. `sceneries` is read by the same index without a
        // check of its length, so the caller has to pass at least five.
        menu._environmentInfos.push_back({.EnvironmentSprite = picture,
                                          .LockSprite = Sprite::Named(fmt::format("chapter{}_locked", level)),
                                          .Name = std::string{Chapters[index].name},
                                          .EnvironmentObject = sceneries[index]});
        AddResidents(island, Chapters[index], picture, level);
    }
}

/// `side` is -1 for the left and 1 for the right.
SceneObject& AddArrow(SceneObject& root, std::string name, float side, Action onClick) {
    SceneObject& arrow = Kit::Group(root, std::move(name), Kit::FromTop(side * 450, 700, {132, 144}));
    // The sign is turned round so that the dot sits on the side towards the middle of the screen:
    // x 56 on the left arrow and -56 on the right one.
    Kit::AlertDot(arrow, Kit::FromTop(side * -56, -10, {56, 56}));
    Button& button = Kit::PushButton(arrow, side < 0 ? "Previous chapter" : "Next chapter", Rect::Stretched(),
                                     {.icon = "icon_arrow"}, std::move(onClick));
    // Child 0 is the holder of the icon. A side of -1 mirrors it, so one arrow sprite serves both
    // directions while the button's face stays as it is.
    button.Object().Child(0).SetScale({side, 1});
    return arrow;
}

// Two circles in one sprite: an ink disc with a coloured one at 0.66 of its size on top, which
// leaves a dark rim. On a dot 44 wide the colour is about 29 wide.
Sprite Dot(std::string name, Color color) {
    const Sprite circle = Sprite::Named("ui_circle");
    return Sprite::Stack(
        std::move(name), circle.Size(),
        {{.sprite = circle, .tint = Palette::Ink}, {.sprite = circle, .scale = Vec2{0.66F}, .tint = color}});
}

// The amount and its sparks share one hidden group, so they appear together. The tag <sprite=0>
// draws the coin set in `icons`.
void AddPrize(SceneObject& chest, int gold) {
    SceneObject& prize = Kit::HiddenGroup(chest, "Prize");
    Kit::Twinkle(prize, Rect::At({}, {190, 130}), Palette::Gold, 5);
    Kit::Label(prize, fmt::format("<sprite=0>{}", gold), Kit::FromTop(0, -12, {220, 60}), 46,
               Palette::PaleGold)
        .icons = {Sprite::Named("coin_gold")};
}

Image& AddChest(SceneObject& board, std::size_t index, std::string goal) {
    // Indexes 0, 1 and 2 give x -300, 0 and 300.
    const float x = (static_cast<float>(index) - 1) * ChestSpacing;
    Image& chest = Kit::Picture(board, "chest_locked", Kit::FromTop(x, 184, {206, 180}));
    SceneObject& object = chest.Object();
    object.name = fmt::format("Chest {}", index + 1);
    Kit::MakeButton(chest);
    AddPrize(object, MainMenuUI::ChestGold[index]);
    // "Idle" has no motion and "Alert" wiggles the chest. Code that plays these states finds them
    // by name, so the names must stay as they are.
    object.Add<Animator>().AddState("Idle", {}).AddState("Alert", Kit::Wiggle(object));

    Kit::Prose(board, std::move(goal), Kit::FromTop(x, 350, {280, 50}), 36).icons = {
        Sprite::Named("icon_heart")};
    return chest;
}

void AddDots(SceneObject& board, MainMenuUI& menu) {
    for (std::size_t index = 0; index < menu._dotsImage.size(); ++index) {
        // Each DotsPerChest-th dot, counting from 0, lies under a chest. It is larger and carries
        // a check mark that starts hidden.
        const bool underChest = index % MainMenuUI::DotsPerChest == 0;
        // The index becomes a float before the division; with whole numbers the dots between two
        // chests would all land on one spot. Dot 0 is at -300 and dot DotsPerChest at 0.
        const float x = (static_cast<float>(index) / MainMenuUI::DotsPerChest - 1) * ChestSpacing;
        Image& dot =
            Kit::Picture(board, menu._whiteDotSprite, Kit::FromTop(x, 296, Vec2{underChest ? 44.0F : 26.0F}));
        if (underChest)
            Kit::Picture(dot.Object(), "icon_check", Rect::At({0, 6}, {76, 76})).Object().SetActive(false);
        menu._dotsImage[index] = dot;
    }
}

// The sprites are set first because AddDots reads _whiteDotSprite from the menu; called earlier,
// it would build the dots from an empty sprite.
void AddChests(SceneObject& root, MainMenuUI& menu) {
    menu._emptyChestSprite = Sprite::Named("chest_locked");
    menu._silverChestSprite = Sprite::Named("chest_silver");
    menu._goldChestSprite = Sprite::Named("chest_ready");
    menu._dimondChestSprite = Sprite::Named("chest_diamond");
    menu._openedChest = Sprite::Named("chest_open");
    menu._greenDotSrite = Dot("dot_passed", Palette::Health);
    menu._whiteDotSprite = Dot("dot_ahead", Palette::White);

    SceneObject& board = Kit::Panel(root, "ui_panel", Kit::FromTop(0, 1560, {980, 440})).Object();
    menu._firstChest = AddChest(board, 0, "Win");
    // The tag draws the first of the icons that AddChest sets on the goal's text, the heart.
    menu._secondChest = AddChest(board, 1, "Keep <sprite=0>50%");
    menu._thirdChest = AddChest(board, 2, "Keep <sprite=0>100%");
    AddDots(board, menu);
}

void AddBattleButton(SceneObject& root, MainMenuUI& menu) {
    // Notice and button share this height. The button is larger, 640 by 210 against 560 by 150,
    // and added later, so it hides the notice completely.
    constexpr float y = 1920;
    // The button covers this notice for as long as the chapter can be played.
    SceneObject& notice = Kit::Panel(root, "ui_slot", Kit::FromTop(0, y, {560, 150})).Object();
    Kit::Picture(notice, "icon_lock", Rect::At({-200, 0}, {100, 100}));
    Kit::Label(notice, "Win the chapter<br>before this one", Rect::At({55, 0}, {390, 120}), 40);

    SceneObject& button = Kit::PushButton(root, "Battle", Kit::FromTop(0, y, {640, 210}),
                                          {.text = "BATTLE", .icon = "icon_damage", .textSize = 96},
                                          [&menu] { menu.ToBattle(); })
                              .Object();
    Kit::Animate(button, Kit::Pulse(button, 1.03F, 1.4F));
    // Now and then a gleam crosses the face, to draw the eye to the way into a battle.
    auto& shimmer = button.Add<BlicksControllerUI>();
    // The controller and the button's image hold the same material, so what the controller changes
    // in it shows on the face. A separate copy for either would break that link.
    shimmer._blickMaterial = std::make_shared<Material>();
    shimmer._blickMaterial->color = Palette::PaleGold;
    shimmer._blickMaterial->litArea = Sprite::Named("ui_button_face");
    button.Get<Image>().material = shimmer._blickMaterial;
    menu._battleButton = button;
}

}  // namespace

MainMenuUI& AddChapterMenu(SceneObject& layer, std::span<const Ref<SceneObject>> sceneries) {
    auto& menu = AddTabScreen<MainMenuUI>(layer, "Main menu");
    SceneObject& root = *menu._mainPanel;
    // Makes this tab visible from the start.
    root.SetActive(true);
    // Has to come first, so that everything added to the root later lies in front of the backdrop.
    AddMenuBackdrop(root);
    AddIsland(root, menu, sceneries);
    menu._chapterNameText = Kit::Ribbon(root, "", Kit::FromTop(0, 300, {790, 170}));
    menu._planetNameText = Kit::Label(root, "", Kit::FromTop(0, 436, {900, 90}), 64, Palette::PaleGold);
    // The lambdas keep a reference to the menu, so it has to live as long as the arrows do.
    menu._leftArrow = AddArrow(root, "Left arrow", -1, [&menu] { menu.Left(); });
    menu._rightArrow = AddArrow(root, "Right arrow", 1, [&menu] { menu.Right(); });
    AddChests(root, menu);
    AddBattleButton(root, menu);
    return menu;
}
