#pragma once

#include "platform/scene/behaviour.h"

class GridLayout;

/// Sizes the cells of the grid layout on its object to suit its children: icons that the heroes own.
class CooldownContainer : public Behaviour {
protected:
    void OnFirstFrame() override;

    Ref<GridLayout> _gridLayoutGroup;
    int _childCount = 0;
    int _spacing = 0;
};

/// The strip of attack cooldowns, one icon a hero.
class ItemCoolDownContainerUI : public CooldownContainer {
public:
    int width = 1200;
    int height = 300;
    /// The limits only size the cells; the layout decides where the icons wrap.
    int maxRows = 2;
    int maxColumns = 15;

    void UpdateGrid();
    void SetRowsAndColumns();
    void SetSpacing();
    void SetCellSize();

protected:
    void OnFrame() override;

private:
    int _rows = 0;
    int _columns = 0;
};

/// The single row of ultimates.
class CatsUltCooldownContainerUI : public CooldownContainer {
public:
    static constexpr int Width = 1200;

    void SetSpacing();
    void SetCellSize();

protected:
    void OnFrame() override;
};
