#pragma once

#include "grid/area.h"
#include "platform/base/color.h"
#include "screens/ui_panel.h"

class Animator;
class Image;
class Item;

/// The screen between waves. Its compact view hugs the main grid and takes cats; its expanded view
/// shows every cell and takes grid pieces.
class GridPanelUI : public UIPanel {
public:
    /// How faintly the expanded view shows a cell that is not there yet.
    static constexpr float LockedCellAlpha = 0.2F;

    /// The board, the holder of the totals, the cells and the placed cats. All four hang from one point.
    Ref<SceneObject> _gridGroupBGRect;
    Ref<SceneObject> _statsPivot;
    Ref<SceneObject> _gridGroupRect;
    Ref<SceneObject> _itemsRect;
    /// Returns to the compact view.
    Ref<SceneObject> _completeBTN;
    Ref<SceneObject> _freeRerollBTN;
    /// Covers the paid reroll while it is unavailable.
    Ref<SceneObject> _rerollFader;
    Ref<SceneObject> _rewarderRerollFader;
    /// Covers for the expanded view.
    Ref<SceneObject> _rewardedFader;
    Ref<SceneObject> _battleFader;
    Ref<Animator> _rerollBtnAnimator;
    /// Hidden in level 1.
    Ref<SceneObject> _obtainGrid;
    Ref<SceneObject> _saveEquipment;

    void Open() override;
    void Close() override;

    /// Joins the pieces placed so far to the main grid.
    void Minimize();
    void Maximize();
    bool IsGridModeEnabled() const { return _gridMode; }
    void HideLockedCells() const;
    void ShowAvaibleCells() const;

    void UpdateCostedRerollState() const;
    void DisabeFreeReroll() { SetFreeReroll(false); }
    void EnableFreeReroll() { SetFreeReroll(true); }
    bool IsFreeRerollAvaible() const { return _IsFreeRerollAvaible; }

    void SetImageOfGrid(int x, int y, Image& image);
    void SetDashImageOfGrid(int x, int y, Image& image);
    /// Takes the preview's colours off; locked cells get `minimumAlpha`.
    void ClearColorOfGrid(float minimumAlpha) const;
    /// The previews of a drop with the anchor on `start`.
    void ShowOccupyArea(const Item& cat, Vec2i start) const;
    void ShowOccupyAreaOfCell(const Item& piece, Vec2i start) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Minimize(); }

private:
    void SetFreeReroll(bool available);
    void ShowCovers(bool expanded) const;
    void GlideBoard(Vec2 cellsPosition, float boardHeight, Vec2 boardSize) const;
    void FadeCell(Vec2i cell, float fill, float outline) const;
    void Paint(Vec2i cell, Color color) const;

    /// Empty for the cells beyond the grid's extent.
    CellMatrix<Ref<Image>> _gridImages;
    CellMatrix<Ref<Image>> _gridDashImages;
    /// The expanded view is on.
    bool _gridMode = false;
    /// There has been a compact view.
    bool _once = false;
    /// There has been a reroll.
    bool _onceFree = false;
    bool _IsFreeRerollAvaible = true;
};
