#pragma once

struct Stage;

/// The offer of a revive, the victory and the defeat.
void BuildResultScreens(Stage& stage);
