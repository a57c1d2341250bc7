#include "content/tutorials/tutorials.h"

#include "content/stage.h"
#include "content/tutorials/guided_battle.h"
#include "content/tutorials/pointers.h"
#include "content/tutorials/tips.h"
#include "content/tutorials/unlocks.h"

// Back to front: the captions lie over the dark, and the hand over everything.
void BuildTutorials(Stage& stage, const GridParts& grid, const MenuParts& menus) {
    AddSpotlight(stage.tutorial);
    BuildGuidedBattle(stage, grid);
    BuildUnlockTutorials(stage, menus);
    BuildTips(stage, grid);
    stage.hub._TutorialHand = AddHand(stage.tutorial);
}
