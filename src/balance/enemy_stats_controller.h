#pragma once

#include "core/records/level_records.h"
#include "platform/scene/behaviour.h"

#include <map>
#include <vector>

/// Serves the statistics and the template of each kind of enemy.
class EnemyStatsController : public Behaviour {
public:
    std::vector<EnemyStatsInfo> _enemyStatsInfoList;
    std::vector<EnemyTemplateInfo> _listOfEnemyTemplateInfos;

    /// Both throw for a kind that has no entry.
    const EnemyStatsInfo& GetEnemyStatsInfo(EnemyType type) const { return *_enemyStatsInfoMap.at(type); }
    const Template& GetEnemyTemplate(EnemyType type) const { return _enemyTemplatesMap.at(type)->Template; }

protected:
    void OnCreate() override;
    bool RunsInEditor() const override { return true; }

private:
    std::map<EnemyType, const EnemyTemplateInfo*> _enemyTemplatesMap;
    std::map<EnemyType, const EnemyStatsInfo*> _enemyStatsInfoMap;
};
