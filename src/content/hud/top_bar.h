#pragma once

class SettingsPanelUI;
struct Stage;

/// The settings button, and the gold and silver counters that take turns in the opposite corner.
void BuildTopBar(Stage& stage, SettingsPanelUI& settings);
