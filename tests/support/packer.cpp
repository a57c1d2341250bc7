/*
 * Moves items from the table to the board greedily, one drag at a time. PackOffer repeats
 * MakeOneMove, which reads the table and the board afresh, merges a pair if it can, and otherwise
 * drags the worthiest item that has a place. Nothing is remembered between moves, so each decision
 * rests on what the last drag really did.
 */
#include "support/packer.h"

#include "core/instances.h"
#include "grid/grid_panel_ui.h"
#include "support/grid_play.h"

#include <algorithm>

namespace {

using GridPlay::Grid;

/// In level-1 fighters. A larger shape hits harder, but not in proportion.
float WorthOf(const Item& cat) {
    const float role = cat.GetMyCategoryType() == ItemCategoryType::Attack ? 1 : 0.6F;
    // An attack cat of level 3 on four cells is worth 2.2² * 2 = 9.68; in another role it is worth
    // 0.6 of that, about 5.81.
    return role * std::pow(2.2F, static_cast<float>(cat.GetMyLevel() - 1)) *
           std::sqrt(static_cast<float>(cat.GetArea().size()));
}

// Counts sides rather than cells: a neighbour that touches the item twice counts twice. The item's
// own cells are not left out.
int NeighboursOf(const Item& item, Vec2i anchor, auto counts) {
    int found = 0;
    for (const Vec2i& cell : CellsOf(item.GetArea(), anchor))
        for (const Vec2i& step : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}})
            found += counts(cell + step);
    return found;
}

/// How good a place is, or nothing when the item should not go there.
std::optional<float> Rate(const Item& item, Vec2i anchor) {
    const auto isBoard = [](Vec2i cell) { return Grid().IsPointWithMainGrid(cell.x, cell.y); };
    const auto isFree = [&](Vec2i cell) { return isBoard(cell) && !Grid().IsThereItem(cell); };
    if (item.IsCell()) {
        const int touching = NeighboursOf(item, anchor, isBoard);
        if (!Grid().FitsPiece(item.GetArea(), anchor) || touching == 0) return std::nullopt;
        return static_cast<float>(touching + NeighboursOf(item, anchor, isFree));
    }
    if (!Grid().FitsCat(item.GetArea(), anchor)) return std::nullopt;

    std::vector<const Item*> displaced;
    float gain = WorthOf(item);
    for (const Vec2i& cell : CellsOf(item.GetArea(), anchor)) {
        const Item* other = Grid().GetItem(cell.x, cell.y);
        // A cat that lies under several cells is charged once.
        if (other == nullptr || std::ranges::count(displaced, other) > 0) continue;
        displaced.push_back(other);
        gain -= WorthOf(*other);
    }
    // Refuses even trades, whose gain is 0, so equal cats do not keep replacing each other. A
    // level-2 attack cat over a level-1 one of the same shape and size 1 gains 2.2 - 1 = 1.2.
    if (gain < 0.1F) return std::nullopt;
    // Among equals, the place that leaves the fewest scraps around it.
    return gain - 0.01F * static_cast<float>(NeighboursOf(item, anchor, isFree));
}

std::optional<Vec2i> BestPlaceFor(const Item& item) {
    std::optional<Vec2i> best;
    // An empty optional compares below any rating and not above another empty one, so refused
    // places never win. Among equal ratings the first anchor stays.
    std::optional<float> bestRating;
    for (const Vec2i& anchor : AllCells())
        if (const auto rating = Rate(item, anchor); rating > bestRating) {
            best = anchor;
            bestRating = rating;
        }
    return best;
}

bool MergeOnePair(TestEngine& game, std::vector<Item*> items) {
    // The table's come first, so that it is they that are carried.
    for (Item* cat : Grid().Cats()) items.push_back(cat);
    // Targets are tried from the back, where the board's cats are. An empty list skips the outer
    // loop, so end() - 1 is not reached.
    for (auto carried = items.begin(); carried != items.end(); ++carried)
        for (auto target = items.end() - 1; target != carried; --target) {
            if ((*carried)->IsCell() || !(*target)->MergesWith(**carried)) continue;
            GridPlay::DragOnto(game, **carried, **target);
            return true;
        }
    return false;
}

bool MakeOneMove(TestEngine& game, const PlayStyle& style) {
    std::vector<Item*> offer = GridPlay::OnTable();
    std::erase_if(offer, [&](const Item* item) {
        return style.shunned.contains(item->GetMyType()) || !TestEngine::CanReach(item->Root());
    });
    if (style.isSensible) {
        if (MergeOnePair(game, offer)) return true;
        // Descending by pair: grid pieces come before cats, since they make room, and cats follow
        // by worth.
        std::ranges::stable_sort(offer, std::greater{}, [](const Item* item) {
            return std::pair{item->IsCell(), WorthOf(*item)};
        });
    }

    for (const Item* item : offer) {
        const auto place = style.isSensible ? BestPlaceFor(*item) : GridPlay::FreePlaceFor(*item);
        if (!place) continue;
        GridPlay::DragToCell(game, *item, *place);
        if (TestEngine::CanReach(*Instances::Instance->_GridPanelUI->_completeBTN))
            GridPlay::TapComplete(game);
        return true;
    }
    return false;
}

}  // namespace

void PackOffer(TestEngine& game, const PlayStyle& style) {
    // Bounded, because a tip may open over the board and swallow every drag.
    constexpr int MostMoves = 15;
    for (int move = 0; move < MostMoves && MakeOneMove(game, style); ++move) continue;
}
