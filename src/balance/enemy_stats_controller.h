#pragma once

#include "balance/import/sheet_synced_holder.h"
#include "core/records/level_records.h"

#include <map>
#include <vector>

/// Serves the statistics and the template of each kind of enemy.
class EnemyStatsController : public SheetSyncedHolder {
public:
    std::vector<EnemyStatsInfo> _enemyStatsInfoList;
    std::vector<EnemyTemplateInfo> _listOfEnemyTemplateInfos;

    /// Both throw for a kind that has no entry.
    const EnemyStatsInfo& GetEnemyStatsInfo(EnemyType type) const { return *_enemyStatsInfoMap.at(type); }
    const Template& GetEnemyTemplate(EnemyType type) const { return _enemyTemplatesMap.at(type)->Template; }

    void HandleOnSync() override;

protected:
    void OnCreate() override;

private:
    std::map<EnemyType, const EnemyTemplateInfo*> _enemyTemplatesMap;
    std::map<EnemyType, const EnemyStatsInfo*> _enemyStatsInfoMap;
};
