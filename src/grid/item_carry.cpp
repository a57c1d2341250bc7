// An item from the press to the release.

#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/input_manager.h"
#include "grid/item.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "screens/cats/item_info_panel_ui.h"

#include <algorithm>

namespace {

constexpr float PressDelay = 0.045F;
/// In world units from the press.
constexpr float LiftDistance = 0.1F;
// Less than LiftDistance, so a press that strays to 0.08 units and ends there neither lifts the
// item nor counts as a tap.
constexpr float TapDistance = 0.07F;
/// The share of the way to the pointer that a carried item makes up per second.
constexpr float FollowRate = 15;
constexpr int LastStageWithoutInfo = 9;

}  // namespace

// True blocks the press. Stage 0 lets through only the first item on the table. Stage 4 lets
// through daggers until their merge is done, then shurikens until theirs is done, then everything.
// Stage 11 lets through only grid pieces. The stages listed together block every item, and those
// not named block none.
bool Item::IsTutorial() const {
    switch (TutorialData::TutorialStage) {
        case 0: {
            const SceneObject& table = *Instances::Instance->_Table;
            return table.ChildCount() == 0 || &table.Child(0) != &Root();
        }
        case 4:
            if (!TutorialData::IsDaggerMergeComplete) return GetMyType() != ItemType::Dagger;
            return !TutorialData::IsShurikenMergeComplete && GetMyType() != ItemType::Shuriken;
        case 11: return !IsCell();
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 13:
        case 14: return true;
        default: return false;
    }
}

void Item::OnPointerDown(const PointerEvent& event) {
    if (IsTutorial()) return;
    CanDrag = false;
    _clickStartPos = event.position;
    // OnPointerUp stops this sequence through the handle if the item has not been lifted by then.
    _press = Start(LiftOnceMoved());
}

Sequence Item::LiftOnceMoved() {
    // A sensitivity of 2 halves the wait from 0.045 to 0.0225 seconds. It must not be zero.
    co_await Seconds{PressDelay / Instances::Instance->_InputManager->ItemSelectSensetivity()};
    co_await Until{[this] { return DistanceFromPress() >= LiftDistance; }};
    // Nothing waits between this and Lift, so after a lift OnDrag finds `draggingSlot` already
    // set. If the lift is refused, OnDrag may scroll the table instead.
    CanDrag = true;
    const bool outOfReach = Instances::Instance->_GridPanelUI->IsGridModeEnabled() && !IsCell();
    if (!draggingRect && !outOfReach) Lift();
}

// Both points are converted with the camera as it stands now, which makes the thresholds world
// distances rather than pixels.
float Item::DistanceFromPress() const {
    const Camera& camera = *Camera::Main();
    return glm::distance(camera.ScreenToWorld(_clickStartPos),
                         camera.ScreenToWorld(Input::PointerPosition()));
}

void Item::Lift() {
    const Instances& hub = *Instances::Instance;
    SceneObject& root = Root();
    EventsManager::FireOnSelectItem(root);
    Tween::KillAllOf(root);
    Tween::Size(root, Footprint(), QuickSeconds);
    // It may be caught on its way out of the save slot, with the pivot still astray.
    Tween::Pivot(root, Vec2{0}, QuickSeconds);
    ScaleLooks(1);
    draggingSlot = true;
    // Read before the flag is cleared and the parent changes. A cat taken from the grid keeps the
    // index it had before, since its present one counts among the grid's items.
    if (!_isOnGrid) _lastSiblingId = root.SiblingIndex();
    LeaveGrid();
    if (IsCell()) hub._GridPanelUI->Maximize();
    LeaveSaveSlot();
    root.SetParent(hub._SelectedItemParent.Get());
    // RayToItem looks only at the Item layer, so the carried item doesn't hide the cat beneath it
    // when a merge is tried.
    _visual->Object().layer = Layers::Named(GridLayers::SelectedItem);
    FollowPointer();
}

void Item::OnFrame() {
    if (!draggingSlot) return;
    // Comes first because it refreshes `_centerOffset`, which ShowOccupyArea needs to find the
    // cell.
    FollowPointer();
    // Every frame, not only when the pointer moves: the board may be sliding under a still finger.
    Instances::Instance->_GridManager->ShakeMergeableItems(*this);
    ShowOccupyArea();
}

void Item::FollowPointer() {
    SceneObject& root = Root();
    // Measured anew each time, because the size and pivot tweens of the lift shift the centre
    // relative to the root.
    _centerOffset = root.Child(0).Position() - root.Position();
    // A frame of 1/60 second covers a quarter of the remaining way. The clamp keeps a frame longer
    // than 1/15 second from overshooting the pointer.
    const float share = std::clamp(FollowRate * Clock::FrameTime(), 0.0F, 1.0F);
    root.SetPosition(glm::mix(root.Position(), Input::PointerPosition() - _centerOffset, share));
}

std::optional<Vec2i> Item::AnchorUnderPointer() const {
    std::vector<SceneObject*> hits;
    // The ray passes halfway between the pointer, where the centre is heading, and the root's
    // corner. For 2 by 2 cells of 100 pixels the offset is (100, 100): with the pointer at (400,
    // 300) the corner belongs at (300, 200) and the ray hits (350, 250), the middle of the anchor
    // cell.
    if (!InputManager::RayToGrid(hits, _centerOffset * 0.5F)) return std::nullopt;
    return hits.front()->FindUpwards<Cell>()->GetIndex();
}

void Item::ShowOccupyArea() {
    const Instances& hub = *Instances::Instance;
    const std::optional<Vec2i> anchor = AnchorUnderPointer();
    if (!anchor) {
        hub._GridManager->StopShakeAllItems();
        ClearPreview();
        return;
    }
    // Off the board the last anchor stays in place, so a drop has to ask for the cell again.
    _startPoint = *anchor;
    if (IsCell())
        hub._GridPanelUI->ShowOccupyAreaOfCell(*this, _startPoint);
    else
        hub._GridPanelUI->ShowOccupyArea(*this, _startPoint);
}

void Item::ClearPreview() const {
    Instances::Instance->_GridPanelUI->ClearColorOfGrid(IsCell() ? GridPanelUI::LockedCellAlpha : 0);
    // The arrows would otherwise go on promising a change that is not coming.
    if (!IsCell()) EventsManager::FireOnCantPlaceItem();
}

void Item::OnPointerUp(const PointerEvent& /*event*/) {
    const Instances& hub = *Instances::Instance;
    hub._GridManager->ResetMergableItems();
    // Shaken cats are back at rest before Drop can move or merge them.
    hub._GridManager->StopShakeAllItems();
    if (IsRewarded) PromptToKeep();
    if (draggingSlot) {
        ClearPreview();
        // A merge destroys the root, but that takes effect at the end of the frame, so the steps
        // below can still use the item.
        Drop();
        draggingSlot = false;
    }
    OnClick();
    draggingRect = false;
    // Restored only after Drop, which relies on the carried item being off the Item layer.
    _visual->Object().layer = Layers::Named(GridLayers::Item);
    // Ends a lift still waiting for its delay or distance; otherwise the item would start to
    // follow a pointer that has let go.
    _press.Stop();
    hub._GridPanelUI->ClearColorOfGrid(0);
}

void Item::OnClick() const {
    if (IsCell() || IsRewarded || TutorialData::TutorialStage <= LastStageWithoutInfo) return;
    if (DistanceFromPress() <= TapDistance) ItemInfoPanelUI::Instance->Open(GetMyType(), _myLevel);
}

// The start and end of a drag are passed on in every case, while OnDrag holds back the movement of
// lifted items and of those on the grid.
void Item::OnBeginDrag(const PointerEvent& event) { Instances::Instance->_ScrollRect->OnBeginDrag(event); }

void Item::OnDrag(const PointerEvent& event) {
    if (!CanDrag || draggingSlot || _isOnGrid) return;
    draggingRect = true;
    Instances::Instance->_ScrollRect->OnDrag(event);
}

void Item::OnEndDrag(const PointerEvent& event) { Instances::Instance->_ScrollRect->OnEndDrag(event); }
