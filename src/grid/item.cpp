/*
 * Keeps an item's looks in step with its kind and level, and moves it between the grid, the save
 * slot and the table. PlaceOnGrid enters a cat in the grid, the squad list and the grid's parent
 * object; LeaveGrid takes back the first two, and whoever calls it picks the new parent.
 * `_isOnGrid` and `_isSaved` make leaving a place twice harmless. `_shakePos` is shared by landing
 * and shaking as the local position to rest at.
 */
#include "grid/item.h"

#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_manager.h"
#include "grid/save_equipment.h"
#include "grid/squad_creator.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr float LandingSeconds = 0.3F;
constexpr float UnreachableAlpha = 0.5F;
/// Longer than anyone hovers.
constexpr float ShakeSeconds = 100;
constexpr float ShakeStrength = 10;
constexpr float ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

// A kind without an entry throws, so callers can use the result without a check.
SceneObject& BadgeOf(const std::vector<ItemLevelImageInfos>& badges, ItemType type) {
    const auto found = std::ranges::find(badges, type, &ItemLevelImageInfos::Type);
    if (found == badges.end())
        throw std::out_of_range("the item has no badge for " + std::string{NameOf(type)});
    return *found->LevelGO;
}

}  // namespace

// Pieces react only to the end of the maximized view, whereas cats are dimmed and closed to the
// pointer for as long as it lasts.
void Item::OnFirstFrame() {
    if (IsCell()) {
        EventsManager::OnGridMinimize.Add(this, &Item::DestoyCellItemOnGrid);
        return;
    }
    EventsManager::OnGridMaximize.Add(this, [this] { SetReachable(false); });
    EventsManager::OnGridMinimize.Add(this, [this] { SetReachable(true); });
}

bool Item::IsCell() const {
    return GetMyCategoryType() == ItemCategoryType::Cell ||
           GetMyCategoryType() == ItemCategoryType::CellRewarded;
}

bool Item::IsTwinOf(const Item& other) const {
    return GetMyType() == other.GetMyType() && _myLevel == other._myLevel;
}

// The definition and the area must be set before this, as the sprite, the footprint and the hit
// shape are drawn from them. Levels count from 1.
void Item::SetLevel(int level) {
    if (level > MaxCatLevel) return;
    _myLevel = level;
    for (const Ref<Image>& image : {_image, _visual}) {
        image->sprite = _itemDefinition->GetLevelSprite(level);
        image->UseSpriteSize();
        if (IsCell()) image->Object().SetSize(Footprint());
    }
    // The notch of an L belongs to whatever lies in it.
    _visual->hitShape = [area = _area, size = GetMySize()](Vec2 point) {
        return std::ranges::count(area, glm::min(Vec2i{point * Vec2{size}}, size - 1)) != 0;
    };
    if (IsCell()) return;

    Image& badge = LevelBadge();
    badge.Object().SetActive(true);
    badge.sprite = _levelImageSprites.at(static_cast<std::size_t>(level - 1));
    if (level < MaxCatLevel) return;
    // The objects of the other kinds are switched off as well, so just this item's own pair shows.
    for (const auto& [kind, back, front] : _listOfMaxParticles) {
        back->SetActive(kind == GetMyType());
        front->SetActive(kind == GetMyType());
    }
}

void Item::LevelUp() {
    _mergeParticle->Play();
    EventsManager::FireOnItemLevelUP();
    // Listeners to the level-up event above still find the old level; those told of the grid
    // change below find the new one.
    SetLevel(_myLevel + 1);
    TutorialData::ItemCreated(GetMyType(), _myLevel);
    if (_isOnGrid) EventsManager::FireOnItemChangeOnGrid();
}

Image& Item::LevelBadge() const { return BadgeOf(_itemLevelImageInfos, GetMyType()).Get<Image>(); }

void Item::MergeableWithSelected(bool mergeable) {
    _isMergeable = mergeable;
    _mergableAnimator->SetBool("Mergable", mergeable);
}

void Item::SetRewarded(bool rewarded) {
    IsRewarded = rewarded;
    BadgeOf(_itemRewardedIcons, GetMyType()).SetActive(rewarded);
}

void Item::SetReachable(bool reachable) {
    const float alpha = reachable ? 1 : UnreachableAlpha;
    Tween::Fade(LevelBadge(), alpha, QuickSeconds);
    Tween::Fade(*_visual, alpha, QuickSeconds);
    _visual->catchesPointer = reachable;
}

void Item::ScaleLooks(float scale) {
    // One entry is enough, because the parents scaled here are common to all kinds. The root keeps
    // its own scale.
    const auto& glory = _listOfMaxParticles.at(0);
    for (SceneObject* look : {&_visual->Object(), glory.Item2->Parent(), glory.Item3->Parent()})
        Tween::Scale(*look, scale, QuickSeconds);
}

void Item::PlaceOnGrid(Vec2i anchor) {
    const Instances& hub = *Instances::Instance;
    // GetOccupiedArea counts from the anchor, so it is set before the grid is told.
    _startPoint = anchor;
    hub._GridManager->OccupyArea(*this);
    Root().SetParent(hub._ItemsOnGrdiParent.Get());
    // The new parent must be in place by now, since the landing goal is worked out in its
    // coordinates.
    SettleOn(anchor);
    ScaleLooks(PlacedScale);
    hub._SquadCreator->AddItemToSquadList(*this);
    EventsManager::FireOnItemChangeOnGrid();
}

void Item::SettleOn(Vec2i anchor) {
    const Cell& cell = Instances::Instance->_GridManager->GetCellPosition(anchor.x, anchor.y);
    // The goal is local, so that it holds while the board slides or the window changes size.
    _shakePos = Root().Parent()->ToWorld().Inverse()(cell.Object().Child(0).Position());
    // The handle is kept so that Shake can cut the landing short.
    _landing = Tween::MoveLocal(Root(), _shakePos, LandingSeconds);
    _isOnGrid = true;
}

void Item::LeaveGrid() {
    if (!_isOnGrid) return;
    // The flag goes down before anyone is told, so a listener that asks already finds the item off
    // the grid.
    _isOnGrid = false;
    const Instances& hub = *Instances::Instance;
    if (IsCell()) {
        hub._GridManager->MakeCellsLocked(*this);
        return;
    }
    hub._SquadCreator->RemoveItemFromSquadList(*this);
    hub._GridManager->ClearArea(*this);
    EventsManager::FireOnItemChangeOnGrid();
}

void Item::LeaveSaveSlot() {
    // The flag is cleared before the slot is called, and an item that isn't saved leaves the
    // slot's present guest alone.
    if (std::exchange(_isSaved, false)) Instances::Instance->_SaveEquipment->Clear();
}

void Item::MoveToTable() {
    LeaveSaveSlot();
    ScaleLooks(1);
    StopShakle();
    LeaveGrid();
    SceneObject& root = Root();
    root.SetParent(Instances::Instance->_Table.Get());
    root.SetSiblingIndex(_lastSiblingId);
    // This also ends the pivot glide that LeaveSaveSlot may have started, so the pivot tween has
    // to come after it.
    Tween::KillAllOf(root);
    Tween::Pivot(root, Vec2{0}, QuickSeconds);
}

void Item::DestoyCellItemOnGrid() {
    if (_isOnGrid && Instances::Instance->_GridManager->IsPointWithMainGrid(_startPoint.x, _startPoint.y)) {
        // A piece that goes back to the table instead stays subscribed, and is judged again the
        // next time the grid is minimized.
        EventsManager::OnGridMinimize.Remove(this, &Item::DestoyCellItemOnGrid);
        Root().Destroy();
    } else {
        MoveToTable();
    }
}

void Item::Shake() {
    if (IsShaking) return;
    IsShaking = true;
    // A cat caught in mid-landing is put at its goal first. With the goal at x = 120 and the cat
    // at x = 80, the next assignment would otherwise record 80 as the place of rest, and
    // StopShakle would leave it there.
    if (_landing.IsRunning()) {
        _landing.Kill();
        Root().SetLocalPosition(_shakePos);
    }
    _shakePos = Root().LocalPosition();
    Tween::Shake(Root(), ShakeSeconds, ShakeStrength, ShakeVibrato, ShakeRandomness);
}

void Item::StopShakle() {
    // Without this check, a cat that isn't shaking would lose its running tweens and jump to
    // `_shakePos`.
    if (!IsShaking) return;
    IsShaking = false;
    Tween::KillAllOf(Root());
    Root().SetLocalPosition(_shakePos);
}
