/*
 * Plays the grid with real drags and photographs it at each stage. One game shows a small board
 * with a merge, a placement preview and an added piece; another shows a full board and the basket.
 * Cats are dealt by hand, and offer[i] is the i-th of the deal.
 */
#include "core/data/silver_coin_data.h"
#include "gallery/gallery.h"
#include "support/grid_play.h"

namespace {

using namespace GridPlay;
using enum ItemType;

void PhotographSmallBoard(const Photographer& photo) {
    TestGame game{photo.Options()};
    OpenGrid(game);
    photo.Take(game, "grid_start");

    PutOnGrid(game, {{Shield, 1}, {Archer, 2}, {Dagger, 1}});
    // The dealt dagger matches the one already on the board in kind and level, which is what lets
    // the two merge.
    const auto offer = DealOnly(game, {{Dagger, 1}, {Cell_2X1, 1}, {Axe, 1}});
    HoldOver(game, *offer[0], {1, 3});
    game.Release();
    game.RunFor(0.12F);
    photo.Take(game, "grid_merge");

    game.RunFor(0.5F);
    HoldOver(game, *offer[2], {1, 4});
    // Glides a fifth of the way from cell {1, 4} towards {2, 5}, so the axe is shown held a little
    // off the cell.
    game.GlideTo(PointOver(*offer[2], {1, 4}) +
                 (PointOver(*offer[2], {2, 5}) - PointOver(*offer[2], {1, 4})) * 0.2F);
    photo.Take(game, "grid_preview");

    game.Release();
    game.RunFor(0.5F);
    // The picture is taken with the piece still held over the board; it is never released.
    HoldOver(game, *offer[1], {2, 5});
    game.RunFor(0.3F);
    photo.Take(game, "grid_expanded");
}

void PhotographFullBoard(const Photographer& photo) {
    TestGame game{photo.Options(VeteranSave(3))};
    OpenGrid(game);
    SilverCoinData::Add(128);
    // The board must be grown before the cats go on, to make room for all eleven.
    GrowWholeBoard(game);
    PutOnGrid(game, {{Sniper, 3},
                     {Spear, 2},
                     {Monashka, 1},
                     {Shield, 2},
                     {Zeus, 4},
                     {Wizard, 4},
                     {Lucky, 3},
                     {Axe, 3},
                     {Archer, 2},
                     {Shuriken, 4},
                     {Dagger, 1}});
    const auto offer = DealOnly(game, {{Wizard, 1}, {Zeus, 1}, {Spear, 1}});
    photo.Take(game, "grid_full");

    game.Tap("SaveSlotLocked");
    game.RunFor(0.4F);
    photo.Take(game, "grid_basket_dialog");

    // The unlocked slot is looked up only after the purchase, and its centre is where the cat is
    // dropped.
    game.Tap("BuySaveSlot");
    DragToPoint(game, *offer[0], TestEngine::Find("SaveSlotUnlocked").WorldBox().Centre());
    photo.Take(game, "grid_basket");
}

const Tour grid{"grid", [](const Photographer& photo) {
                    PhotographSmallBoard(photo);
                    PhotographFullBoard(photo);
                }};

}  // namespace
