#pragma once

#include "platform/scene/behaviour.h"

class Animator;
class CatsPanelUI;
class EnemyStatsController;
class GameManager;
class GridCreator;
class GridManager;
class GridPanelUI;
class InputManager;
class LevelDifficultyController;
class LevelManager;
class LevelRewardsController;
class SaveEquipment;
class ScrollView;
class SquadCreator;
class SquadDataController;
class TableController;
class ToGetPanelUI;
class TutorialHand;

/// Points at the managers, panels and anchors of the battle scene that other code needs.
class Instances : public Behaviour {
public:
    static inline Ref<Instances> Instance;

    Ref<GameManager> _GameManager;
    Ref<Animator> _PlayerAnimation;
    Ref<GridCreator> _GridCreator;
    Ref<TableController> _TableController;
    Ref<InputManager> _InputManager;
    Ref<GridManager> _GridManager;
    /// The parents of the dragged item, of the offered items and of the placed items.
    Ref<SceneObject> _SelectedItemParent;
    Ref<SceneObject> _Table;
    Ref<SceneObject> _ItemsOnGrdiParent;
    Ref<ScrollView> _ScrollRect;
    Ref<SquadCreator> _SquadCreator;
    Ref<GridPanelUI> _GridPanelUI;
    Ref<LevelManager> _LevelManager;
    Ref<SaveEquipment> _SaveEquipment;
    Ref<CatsPanelUI> _CatsPanelUI;
    Ref<TutorialHand> _TutorialHand;
    Ref<ToGetPanelUI> _ToGetPanelUI;
    /// The parents of the ultimates' icons and of the items' cooldown icons.
    Ref<SceneObject> _CoolDownPanel;
    Ref<SceneObject> _itemCDPanel;
    Ref<LevelRewardsController> _LevelRewardsController;
    Ref<EnemyStatsController> _EnemyStatsController;
    Ref<LevelDifficultyController> _LevelDifficultyController;
    Ref<SquadDataController> _SquadDataController;
    Ref<SceneObject> _ProjectileAimPositionSaver;

protected:
    void OnCreate() override { Instance = this; }
};
