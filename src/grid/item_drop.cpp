// What becomes of a carried item when the player lets go.

#include "core/audio/sounds.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/grid_manager.h"
#include "grid/input_manager.h"
#include "grid/item.h"
#include "grid/save_equipment.h"
#include "screens/dialogs/to_get_panel_ui.h"

namespace {

void PlayMergeSound() { Sounds::Play(SoundTypes::MergeCats, VolumeLevels::Medium); }

/// The prompt keeps its actions for longer than the item may live.
Action WhileAlive(Item& item, Action action) {
    return [item = Ref<Item>{item}, action = std::move(action)] {
        // Checked when the player answers, not when the prompt opens. The second test covers an
        // item whose destruction is already under way.
        if (item && !item->Root().IsBeingDestroyed()) action();
    };
}

}  // namespace

// Each check also carries out the move when it succeeds, so the order is a ranking: a cat tries
// the grid, then a merge on the table, then the save slot. The table takes whatever is left over.
void Item::Drop() {
    const bool placed = IsCell() ? CheckCanPlaceCell() : CheckCanPlaceToGrid() || CheckCanMergeOutOfGrid();
    if (!placed && !CheckCanPlaceToSaveItem()) MoveToTable();
}

bool Item::CheckCanPlaceCell() {
    GridManager& grid = *Instances::Instance->_GridManager;
    const std::optional<Vec2i> anchor = AnchorUnderPointer();
    // `_startPoint` may still name the last cell passed before the pointer left the board, so the
    // anchor is looked up afresh.
    if (!anchor || !grid.FitsPiece(_area, *anchor)) return false;
    _startPoint = *anchor;
    grid.MakeCellsAvaible(_area, _startPoint, CellState::Pending);
    SettleOn(_startPoint);
    return true;
}

bool Item::CheckCanPlaceToGrid() {
    const GridManager& grid = *Instances::Instance->_GridManager;
    const std::optional<Vec2i> anchor = AnchorUnderPointer();
    if (!anchor || !grid.FitsCat(_area, *anchor)) return false;
    _startPoint = *anchor;
    if (!grid.CheckCanMerge(*this, _startPoint))
        PlaceOnGrid(_startPoint);
    else if (IsRewarded)
        PromptForReward([this] { MergeOnGrid(); }, [this] { ReturnIfRewarded(); });
    else
        MergeOnGrid();
    return true;
}

void Item::MergeOnGrid() {
    PlayMergeSound();
    Instances::Instance->_GridManager->MergeItems(_area, _startPoint);
    // The item left the grid and the squad list when it was lifted, so nothing there needs
    // undoing.
    Root().Destroy();
}

bool Item::CheckCanMergeOutOfGrid() {
    std::vector<SceneObject*> hits;
    if (!InputManager::RayToItem(hits)) return false;
    // The ray hits the picture, and the item sits on its parent.
    Item& target = hits.front()->Parent()->Get<Item>();
    if (!MergesWith(target)) return false;
    if (IsRewarded || target.IsRewarded) {
        PromptToMerge(target);
        return true;
    }
    // The target survives and the carried cat is used up: two daggers of level 1 leave one of
    // level 2 where the target lay.
    target.LevelUp();
    PlayMergeSound();
    Root().Destroy();
    return true;
}

bool Item::CheckCanPlaceToSaveItem() {
    std::vector<SceneObject*> hits;
    if (!InputManager::RayToSaveItem(hits)) return false;
    hits.front()->Get<SaveEquipment>().SaveItem(*this);
    // Without this flag LeaveSaveSlot would do nothing, and the slot would go on holding an item
    // that has left.
    _isSaved = true;
    return true;
}

void Item::PromptForReward(Action onRewarded, Action onClose) {
    Instances::Instance->_ToGetPanelUI->OpenPanel(GetMyType(), WhileAlive(*this, std::move(onRewarded)),
                                                  WhileAlive(*this, std::move(onClose)));
}

void Item::PromptToKeep() {
    PromptForReward([this] { RewardedWatched(); }, [this] { ReturnIfRewarded(); });
}

void Item::PromptToMerge(Item& target) {
    const auto merge = [this, target = Ref<Item>{target}] {
        PlayMergeSound();
        target->LevelUp();
        // The mark may have been on either cat, so it is taken off the survivor.
        target->RewardedWatched();
        Root().Destroy();
    };
    PromptForReward(merge, [this] {
        // Unlike ReturnIfRewarded this asks for no mark, because the rewarded cat may be the
        // target.
        MoveToTable();
        EventsManager::FireOnItemChangeOnGrid();
    });
}

void Item::ReturnIfRewarded() {
    // Once RewardedWatched has cleared the mark, closing the prompt leaves the item where it is.
    if (IsRewarded) MoveToTable();
}
