#pragma once

class SettingsPanelUI;
struct Stage;

/// The settings, and over them the question whether to leave the battle.
SettingsPanelUI& BuildSettings(Stage& stage);
