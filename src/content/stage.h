#pragma once

#include "balance/balance.h"
#include "core/instances.h"
#include "platform/scene/scene_object.h"
#include "skill_tree/skill_tree_stats.h"

#include <memory>

/// The battle scene while it is being built: what each area's builder hangs its objects on.
struct Stage {
    const Balance& balance;
    /// The game manager, the level manager and the four balance controllers are filled in already.
    Instances& hub;
    /// A home for behaviours that have no look.
    SceneObject& managers;
    /// The talent tree keeps and fills them; the base reads them.
    std::shared_ptr<Core::SkillTree::SkillTreeStats> talentStats;

    // The bands of the interface, back to front. Each is the size of `Kit::Column`.

    /// The tab screens.
    SceneObject& menu;
    SceneObject& bottomBar;
    SceneObject& hud;
    SceneObject& grid;
    /// The counters and the settings button.
    SceneObject& topBar;
    /// The upgrade cards.
    SceneObject& offers;
    SceneObject& results;
    SceneObject& tutorial;
    SceneObject& dialogs;
    /// Flying coins and click marks.
    SceneObject& effects;

    /// The base's health and shield bars, which the battlefield makes and the battle HUD takes in.
    SceneObject* baseBars = nullptr;
};

/// Builds the camera, the canvas with its bands, and the managers that every area relies on.
Stage BuildStage(const Balance& balance);
