#pragma once

struct MenuParts;
struct Stage;

/// The tutorials that introduce the shop and the cats screen, the collection and the talent tree.
void BuildUnlockTutorials(Stage& stage, const MenuParts& menus);
