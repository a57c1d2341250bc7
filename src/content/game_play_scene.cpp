#include "content/game_play_scene.h"

#include "content/battle/battlefield.h"
#include "content/core/click_marks.h"
#include "content/core/speakers.h"
#include "content/grid/grid_screen.h"
#include "content/hud/hud.h"
#include "content/menu/menus.h"
#include "content/stage.h"
#include "content/talents/talent_tree.h"
#include "content/tutorials/tutorials.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "grid/grid_creator.h"
#include "grid/grid_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/table_controller.h"
#include "screens/adaptation/screen_manager.h"
#include "screens/menu/bottom_panel.h"
#include "screens/menu/main_menu_ui.h"
#include "skill_tree/bg_fill.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/level_gates.h"
#include "skill_tree/scroll_helper.h"
#include "tutorials/first_battle/item_to_grid_stage.h"
#include "tutorials/tips/item_save_tutorial.h"
#include "tutorials/tips/new_cat_tutorial.h"

namespace {

void Build(const Balance& balance) {
    Stage stage = BuildStage(balance);
    BuildSpeakers();
    BuildClickMarks(stage);

    // The battlefield.
    const auto sceneries = BuildBattlefield(stage);

    // The grid and the squad.
    const GridParts grid = BuildGridScreen(stage);

    // The battle's screens and the dialogs.
    BuildHud(stage);

    // The menu.
    const MenuParts menus = BuildMenus(stage, sceneries);

    // The talent tree.
    BuildTalentTree(stage, menus.talentTreeArea);

    // The tutorials come last: they point at all of the above.
    BuildTutorials(stage, grid, menus);
}

HookOrder CreationOrder() {
    return InOrder<
        // Everybody reaches everybody else through these two.
        Instances, SoundManager,
        // The new cat's announcement has to hear of the game's start before the attempt is counted.
        NewCatTutorial,
        // Resets the battle's silver, bonuses and tutorial step before anything reads them.
        GameManager,
        // The table makes its offer before the grid panel opens, and the save slot's tip looks at both.
        TableController, GridPanelUI, ItemSaveTutorial,
        // The grid's model comes before the cells that fill it.
        GridManager, GridCreator,

        EveryoneElse>();
}

HookOrder FirstFrameOrder() {
    return InOrder<
        // All that follows measures positions on the fitted canvas.
        ScreenManager,
        // Its revive raises the wave end and the grid music, so it has to hear the revive before the sound
        // manager does, which the game manager starts: the battle music comes last.
        LevelManager,
        // Sets game time running before any panel pauses it.
        GameManager,
        // The menu selects a level at once, and the level manager has to be listening by then.
        MainMenuUI,
        // The grid and its panel stand ready before anything can start the game.
        GridManager, GridPanelUI,

        BottomPanel,
        // The result panels, the other tutorial stages and all the rest subscribe here...
        EveryoneElse,
        // ...because the first stage of the tutorial starts the game by itself.
        ItemToGridStage,
        // The talent tree's helpers listen for the tree, which is built last.
        SkillTree::UnlockConditions::Level::LevelConditionManager, SkillTree::UI::ScrollHelper,
        SkillTree::UI::BgFill, SkillTree::BranchesManager>();
}

}  // namespace

SceneDefinition GamePlayScene(const Balance& balance) {
    return {.name = GameManager::SceneName,
            .build = [&balance] { Build(balance); },
            .creationOrder = CreationOrder(),
            .firstFrameOrder = FirstFrameOrder()};
}
