/*
 * Walks through the menus of one game as a player would, tapping a button and photographing what
 * opens. The save is prepared so that the screens have something to show: gold, cards, cleared
 * chapters and cats already met. Each visit starts on the screen where the last one ended, so
 * taking one out can break those after it.
 */
#include "gallery/gallery.h"
#include "platform/ui/image.h"
#include "screens/cats/item_info_panel_ui.h"

namespace {

// The Archer has the most cards and a raised level, as it is the cat whose page is opened and
// upgraded later. The gold is there for that upgrade too.
PreferenceValues MidGameSave() {
    return VeteranSave(3, {{"MoneyAmount", 1240.0F},
                           {"LevelClearance 1", 1},
                           {"LevelClearance50 1", 1},
                           {"LevelClearance100 1", 1},
                           {"LevelClearance 2", 2},
                           {"LevelClearance50 2", 1},
                           {"ItemLevelArcher", 5},
                           {"ItemCardAmountArcher", 14},
                           {"ItemCardAmountAxe", 3},
                           {"ItemCardAmountWizard", 6},
                           {"ItemCardAmountShield", 2},
                           {"IsCatCreatedArcher1", 2},
                           {"IsCatCreatedArcher2", 2},
                           {"IsCatCreatedArcher3", 2},
                           {"IsCatCreatedArcher4", 1},
                           {"IsCatCreatedAxe1", 2},
                           {"IsCatCreatedAxe2", 1},
                           {"IsCatCreatedLucky1", 2}});
}

const Tour menus{"menus", [](const Photographer& photo) {
                     TestGame game{photo.Options(MidGameSave())};
                     // An empty picture name means the tap only leads on to the next screen.
                     const auto visit = [&](std::string_view button, const std::string& picture) {
                         game.Tap(button);
                         game.RunFor(0.35F);
                         if (!picture.empty()) photo.Take(game, picture);
                     };
                     // The menu starts at chapter 3. One step on shows the locked chapter 4, and
                     // three steps back pass 3 without a picture, then show 2 and 1.
                     visit("Next chapter", "menu_locked");
                     visit("Previous chapter", "");
                     visit("Previous chapter", "menu_chapter_2");
                     visit("Previous chapter", "menu");
                     // Halfway through a gleam across the battle button.
                     const Material& gleam = *game.Find("Main menu/Root/Battle").Get<Image>().material;
                     // Waits up to 8 seconds for the gleam to pass its middle. If it never does,
                     // the picture is left out and the tour goes on.
                     if (game.RunUntil([&gleam] { return gleam.GetFloat("_Scroll") > 0.5F; }, 8))
                         photo.Take(game, "menu_shimmer");
                     visit("Shop tab", "shop");
                     visit("Collection tab", "collection");
                     visit("Cats tab", "cats");
                     visit("Archer card", "cat_page");
                     visit("Cat page/Upgrade", "cat_upgraded");
                     visit("Cat page/Close", "");

                     // Opened through its instance rather than by a tap, so it needs the same wait
                     // that visit gives the other screens.
                     ItemInfoPanelUI::Instance->Open(ItemType::Zeus, 2);
                     game.RunFor(0.35F);
                     photo.Take(game, "item_info");
                 }};

}  // namespace
