#pragma once

struct GridParts;
struct Stage;

/// The tips and announcements that appear once, in a battle.
void BuildTips(Stage& stage, const GridParts& grid);
