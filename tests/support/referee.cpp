/*
 * Judges a running game after each frame and throws a `Foul` for the first broken rule it meets.
 * Listeners on the game's events only count and set flags; the checks at the end of the frame read
 * those. Worth is compared with what the previous frame left, so every passed check becomes the
 * baseline for the next, and a new scene starts a fresh one. The places of items are then compared
 * across the board, the grid, the squad and the save slot. The picture check stands apart from
 * this and runs only when called.
 */
#include "support/referee.h"

#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/time_manager.h"
#include "grid/cell.h"
#include "grid/grid_panel_ui.h"
#include "grid/save_equipment.h"
#include "grid/squad_creator.h"
#include "platform/base/guard.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/timing/clock.h"
#include "screens/dialogs/pausing_panel.h"
#include "support/grid_play.h"

#include <algorithm>
#include <utility>

namespace {

/// By then every item that was let go has landed.
constexpr float LandedAfterSeconds = 0.6F;

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw Foul(std::string{otherwise});
}

// An item sits on the second child of its root, so roots with fewer than two children, or without
// an `Item` there, are passed over.
std::vector<const Item*> ItemsIn(const SceneObject& holder) {
    std::vector<const Item*> items;
    for (const SceneObject* root : holder.Children())
        if (const Item* item = root->ChildCount() > 1 ? root->Child(1).Find<Item>() : nullptr)
            items.push_back(item);
    return items;
}

int CellsIn(CellState state) {
    return static_cast<int>(std::ranges::count_if(
        AllCells(), [state](Vec2i cell) { return GridPlay::Grid().IsCellWithId(cell.x, cell.y, state); }));
}

int CellsUnder(const Item& item) { return static_cast<int>(item.GetArea().size()); }

// A merge keeps the sum: two level-2 cats count 2 + 2, and the level-3 cat made of them counts 1
// << 2 = 4. A piece counts its cells, so it weighs the same before and after they become part of
// the grid.
void AddWorthOf(const SceneObject& holder, std::map<ItemType, int>& worth) {
    for (const Item* item : ItemsIn(holder)) {
        if (item->IsCell())
            worth[ItemType::Cell_1X1] += CellsUnder(*item);
        else
            worth[item->GetMyType()] += 1 << (item->GetMyLevel() - 1);
    }
}

// The root's position is held against the cell's lower corner, not its centre, and may be off by a
// quarter of the cell's width: 25 for a cell 100 wide.
bool LiesOnItsCell(const Item& item) {
    const Vec2i anchor = item.GetStartPoint();
    const Box cell = GridPlay::Grid().GetCellPosition(anchor.x, anchor.y).Object().WorldBox();
    return glm::distance(item.Root().Position(), cell.min) <= cell.Size().x / 4;
}

}  // namespace

// Exceptions caught before this point are not held against the game. The check at the end takes
// the baseline at once if a scene already stands; otherwise the first frame with a scene does.
Referee::Referee(TestGame& game)
    : _game(game),
      _exceptionsBefore(CaughtExceptionCount()),
      _leastGold(std::min(MoneyData::Amount(), 0.0F)) {
    _game.afterEachFrame = [this] { CheckFrame(); };
    CheckFrame();
}

// The first two rules hold without a scene too, so they come before the early return. Following
// the scene must precede the checks below, which read through `_scene`.
void Referee::CheckFrame() {
    Require(CaughtExceptionCount() == _exceptionsBefore, "the frame loop caught an exception");
    Require(_complaint.empty(), _complaint);
    if (!Instances::Instance) return;
    if (!_scene) FollowNewScene();
    Require(MoneyData::Amount() >= _leastGold, "more gold was spent than owned");
    Require(SilverCoinData::Amount >= 0, "more silver was spent than owned");
    CheckBattle();
    CheckWorth();
    CheckPlaces();
}

// Both flags start as true because the worth kept so far is empty: whatever the new scene already
// holds would otherwise look doubled, and its table is left out of the first comparison.
void Referee::FollowNewScene() {
    _scene = Instances::Instance;
    // The guided battle has dealt its first offer before anyone can listen.
    _battle = {
        .isIntroductionDue = !TutorialData::IsGamePlayIntroComplete(), .wasDealt = true, .wasRaised = true};

    // The listeners hold references to the counters. These stay good because `_battle` is
    // overwritten in place when a scene begins and never moves.
    const auto count = [this](Event<>& event, int& counter) { event.Add(this, [&counter] { ++counter; }); };
    count(EventsManager::OnGameStart, _battle.starts);
    count(EventsManager::OnWin, _battle.outcomes);
    count(EventsManager::OnGameOver, _battle.outcomes);
    count(EventsManager::OnWin, _seen.wins);
    count(EventsManager::OnGameOver, _seen.losses);
    count(EventsManager::OnRevive, _seen.revives);

    for (Event<>* deal : {&EventsManager::OnGameStart, &EventsManager::OnWaveEnd, &EventsManager::OnReroll})
        deal->Add(this, [this] { _battle.wasDealt = true; });
    EventsManager::OnRandomlyLevelUpItem.Add(this, [this] { _battle.wasRaised = true; });
    EventsManager::OnWaveStart.Add(this, [this] {
        ++_seen.waves;
        // The allowance for the introduction is used up only when a wave is already running, since
        // the right side is not evaluated otherwise. So one repeated start is forgiven, and the
        // next is a complaint.
        if (std::exchange(_battle.isInWave, true) && !std::exchange(_battle.isIntroductionDue, false))
            _complaint = "a wave started during a wave";
    });
    EventsManager::OnWaveEnd.Add(this, [this] {
        if (!std::exchange(_battle.isInWave, false)) _complaint = "a wave ended twice";
        if (_battle.outcomes > 0) _complaint = "a battle went on after its outcome";
    });
}

void Referee::CheckBattle() const {
    Require(_battle.starts <= 1, "a battle started twice");
    Require(_battle.outcomes <= 1, "a battle had two outcomes");
    Require(_battle.outcomes == 0 || TimeManager::Time() == 0, "game time runs after the outcome");
}

// Moving an item shifts worth between the table and the rest, so only their sum must stand still.
// Any loss is a foul; a gain passes only in a frame where a card raised a cat.
void Referee::CheckWorth() {
    Worth onTable;
    Worth kept{{ItemType::Cell_1X1, CellsIn(CellState::Main)}};
    AddWorthOf(*_scene->_Table, onTable);
    AddWorthOf(*_scene->_ItemsOnGrdiParent, kept);
    AddWorthOf(*_scene->_SelectedItemParent, kept);
    AddWorthOf(_scene->_SaveEquipment->Object(), kept);

    // A level-2 cat taken from the table gives +2 kept and -2 on the table, so 0. After a deal the
    // table's old and new contents cannot be compared, and what is kept must balance alone.
    const auto changes = [&](ItemType kind) {
        const int ofKept = kept[kind] - _battle.kept[kind];
        return _battle.wasDealt ? ofKept : ofKept + onTable[kind] - _battle.onTable[kind];
    };
    static const std::vector<ItemType> kinds = MembersOf<ItemType>();
    for (const ItemType kind : kinds) {
        const int change = changes(kind);
        if (change < 0 || (change > 0 && !_battle.wasRaised))
            throw Foul(fmt::format("an item was {}: {}", change < 0 ? "lost" : "doubled", NameOf(kind)));
    }
    // This is reached only when every kind passed. Clearing the flags here lets an event excuse
    // the one check that follows it and no later one.
    _battle.onTable = std::move(onTable);
    _battle.kept = std::move(kept);
    _battle.wasDealt = _battle.wasRaised = false;
}

// Drawn positions are judged only after the pointer has been up long enough for items to land;
// holding it, or a suspended scene, starts the count again. Ownership of cells is checked in every
// frame.
void Referee::CheckPlaces() {
    const GridManager& grid = GridPlay::Grid();
    const bool isHeld = Input::IsPointerHeld();
    _secondsAtRest = isHeld || Scenes::IsSuspended() ? 0 : _secondsAtRest + Clock::FrameTime();
    const bool allLanded = _secondsAtRest > LandedAfterSeconds;

    const std::vector<const Item*> cats = ItemsIn(*_scene->_ItemsOnGrdiParent);
    Require(cats.size() == grid.Cats().size() && std::ssize(cats) == _scene->_SquadCreator->ItemCountOnGrid(),
            "the board, the grid and the squad disagree");
    for (const Item* cat : cats) {
        for (const Vec2i& cell : cat->GetOccupiedArea())
            Require(grid.GetItem(cell.x, cell.y) == cat && grid.IsPointWithMainGrid(cell.x, cell.y),
                    "a cat lies on a cell that is not its own");
        Require(!allLanded || LiesOnItsCell(*cat), "a cat is drawn away from its cell");
    }

    int cellsOfPieces = 0;
    for (const Item* item : ItemsIn(*_scene->_SelectedItemParent)) {
        // The item under the finger belongs to no cell yet, so it is left out of the count as
        // well.
        if (item->draggingSlot && isHeld) continue;
        Require(item->IsCell() && item->IsOnGrid(), "an item hangs in the air");
        Require(!allLanded || LiesOnItsCell(*item), "a piece is drawn away from its cell");
        cellsOfPieces += CellsUnder(*item);
    }
    // Each dropped piece must account for its own cells: pieces of 2 and 3 cells need exactly 5
    // pending ones.
    Require(cellsOfPieces == CellsIn(CellState::Pending), "the dropped pieces and their cells disagree");
    Require(cellsOfPieces == 0 || _scene->_GridPanelUI->IsGridModeEnabled(), "a piece was left behind");

    const SaveEquipment& slot = *_scene->_SaveEquipment;
    Require(ItemsIn(slot.Object()).size() == (slot.IsFree() ? 0U : 1U), "the save slot is mistaken");
}

std::size_t Referee::CheckPicture() {
    for (const PausingPanel* panel : Scenes::FindAll<PausingPanel>())
        Require(!panel->IsOpen() || TimeManager::Time() == 0, "game time runs behind a panel");

    std::size_t digest = 0;
    for (const DrawList::Vertex& vertex : _game.GetEngine().Draw().vertices) {
        // One test serves both coordinates, for a sum with an infinity or a NaN in it is never
        // finite.
        const float sum = vertex.position.x + vertex.position.y;
        Require(std::isfinite(sum), "something is drawn nowhere");
        // Multiplying by 31 makes the order of the vertices count. Colours and textures do not
        // enter the digest.
        digest = digest * 31 + std::bit_cast<std::uint32_t>(sum);
    }
    return digest;
}
