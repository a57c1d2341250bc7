/*
 * Builds the world in order and passes the results to the stage. The sceneries come first because
 * the base takes its wall blushes from them, and their chapters are returned to the caller.
 */
#include "content/battle/battlefield.h"

#include "balance/enemy_stats_controller.h"
#include "content/battle/base_wall.h"
#include "content/battle/effects.h"
#include "content/battle/enemy_templates.h"
#include "content/battle/weather.h"
#include "content/stage.h"
#include "core/effects/particle_manager.h"

std::vector<Ref<SceneObject>> BuildBattlefield(Stage& stage) {
    const Sceneries sceneries = BuildSceneries();
    BuildWeather();
    BuildBase(stage, sceneries);
    stage.managers.Add<ParticleInstances>()._particleInfos = FieldParticles();
    stage.hub._EnemyStatsController->_listOfEnemyTemplateInfos = EnemyTemplates();
    return sceneries.chapters;
}
