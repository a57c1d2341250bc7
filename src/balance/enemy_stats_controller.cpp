/*
 * Indexes the enemy lists by type when the scene is being played, and on sync updates the same
 * statistics list from the spreadsheet.
 */
#include "balance/enemy_stats_controller.h"

#include "balance/import/converter_sheet_data.h"
#include "core/records/lookup.h"
#include "platform/scene/scenes.h"

void EnemyStatsController::OnCreate() {
    if (!Scenes::IsPlaying()) return;
    _enemyStatsInfoMap = IndexByType(_enemyStatsInfoList);
    _enemyTemplatesMap = IndexByType(_listOfEnemyTemplateInfos);
}

void EnemyStatsController::HandleOnSync() {
    ConverterSheetData::Instance->InitializeEnemyStats(_enemyStatsInfoList, {});
}
