#pragma once

struct GridParts;
struct MenuParts;
struct Stage;

/// The guided first battle, the menu's unlock tutorials and the tips, with their spotlight and hand.
void BuildTutorials(Stage& stage, const GridParts& grid, const MenuParts& menus);
