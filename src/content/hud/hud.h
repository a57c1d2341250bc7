#pragma once

struct Stage;

/// The battle HUD and all that opens over it: counters, card offers, results, settings and dialogs.
/// The grid must have been built.
void BuildHud(Stage& stage);
