#pragma once

#include "core/records/item_records.h"
#include "grid/area.h"
#include "grid/item_definition.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"
#include "platform/ui/pointer.h"
#include "utils/generic_info.h"

#include <optional>

class Animator;
class Image;
class Particles;

/// A cat or a grid piece that the player drags between the table, the grid and the save slot.
///
/// It sits on child 1 of its root, whose child 0 marks the visual centre. It is the root that moves, and
/// the root's pivot is the lower left corner of the anchor cell.
class Item : public Behaviour, public PressHandler, public DragHandler {
public:
    /// The scale that a cat's picture takes on the grid.
    static constexpr float PlacedScale = 0.8F;

    /// Both show the sprite. `_image` is the root's; `_visual` is what the pointer hits.
    Ref<Image> _image;
    Ref<Image> _visual;
    /// The badge of each level.
    std::vector<Sprite> _levelImageSprites;
    std::vector<ItemLevelImageInfos> _itemLevelImageInfos;
    std::vector<ItemLevelImageInfos> _itemRewardedIcons;
    Ref<Particles> _mergeParticle;
    Ref<Animator> _mergableAnimator;
    /// Per kind, the two objects that show at the top level. Those of all kinds share their two parents.
    std::vector<GenericInfo3<ItemType, Ref<SceneObject>, Ref<SceneObject>>> _listOfMaxParticles;

    /// Carried by the pointer.
    bool draggingSlot = false;
    /// The present press scrolls the table instead of lifting the item.
    bool draggingRect = false;
    /// The press has moved far enough.
    bool CanDrag = false;
    bool IsRewarded = false;
    bool IsShaking = false;

    static Item& OfRoot(const SceneObject& root) { return root.Child(1).Get<Item>(); }
    SceneObject& Root() const { return *Object().Parent(); }

    // What it is

    void SetItemDefinition(const ItemDefinition& definition) { _itemDefinition = &definition; }
    ItemCategoryType GetMyCategoryType() const { return _itemDefinition->CategoryType; }
    ItemType GetMyType() const { return _itemDefinition->Type; }
    bool IsCell() const;
    int GetMyLevel() const { return _myLevel; }
    /// A level above the top one is ignored.
    void SetLevel(int level);
    void LevelUp();
    /// Of the same kind and level.
    bool IsTwinOf(const Item& other) const;
    bool MergesWith(const Item& other) const { return IsTwinOf(other) && _myLevel != MaxCatLevel; }
    bool IsMergeable() const { return _isMergeable; }
    void MergeableWithSelected(bool mergeable);
    void MakeRewardedItem() { SetRewarded(true); }
    void RewardedWatched() { SetRewarded(false); }

    // Where it is

    /// The offsets must outlive the item.
    void SetArea(AreaView area) { _area = area; }
    AreaView GetArea() const { return _area; }
    Vec2i GetMySize() const { return ExtentOf(_area); }
    void SetStartPoint(Vec2i cell) { _startPoint = cell; }
    Vec2i GetStartPoint() const { return _startPoint; }
    std::vector<Vec2i> GetOccupiedArea() const { return CellsOf(_area, _startPoint); }
    bool IsOnGrid() const { return _isOnGrid; }
    bool IsSaved() const { return _isSaved; }
    /// Lays a cat that is nowhere on the grid on cells that `GridManager::FitsCat` has passed.
    void PlaceOnGrid(Vec2i anchor);
    void MoveToTable();
    /// A piece that has joined the main grid is used up; any other goes back to the table.
    void DestoyCellItemOnGrid();
    /// Warns that a drop would displace this cat.
    void Shake();
    void StopShakle();

    // The pointer

    /// The tutorial's present step forbids pressing this item.
    bool IsTutorial() const;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr float QuickSeconds = 0.2F;

    // item.cpp
    Vec2 Footprint() const { return Vec2{GetMySize()} * CellSize; }
    Image& LevelBadge() const;
    void SetRewarded(bool rewarded);
    void SetReachable(bool reachable);
    void ScaleLooks(float scale);
    void SettleOn(Vec2i anchor);
    void LeaveGrid();
    void LeaveSaveSlot();

    // item_carry.cpp
    Sequence LiftOnceMoved();
    float DistanceFromPress() const;
    void Lift();
    void FollowPointer();
    std::optional<Vec2i> AnchorUnderPointer() const;
    void ShowOccupyArea();
    void ClearPreview() const;
    void OnClick() const;

    // item_drop.cpp
    void Drop();
    bool CheckCanPlaceCell();
    bool CheckCanPlaceToGrid();
    bool CheckCanMergeOutOfGrid();
    bool CheckCanPlaceToSaveItem();
    void MergeOnGrid();
    void PromptForReward(Action onRewarded, Action onClose);
    void PromptToKeep();
    void PromptToMerge(Item& target);
    void ReturnIfRewarded();

    const ItemDefinition* _itemDefinition = nullptr;
    AreaView _area;
    int _myLevel = 1;
    /// The anchor cell. While the item is carried it follows the pointer.
    Vec2i _startPoint{0};
    /// Its place on the table when it was last lifted from there.
    int _lastSiblingId = 0;
    bool _isOnGrid = false;
    bool _isSaved = false;
    bool _isMergeable = false;

    Vec2 _clickStartPos{0};
    /// From the root to the visual centre, in screen pixels.
    Vec2 _centerOffset{0};
    /// The root's local position at rest.
    Vec2 _shakePos{0};
    SequenceHandle _press;
    Tween _landing;
};
