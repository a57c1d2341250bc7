#pragma once

#include "core/records/level_records.h"

#include <vector>

/// One for each kind of enemy.
std::vector<EnemyTemplateInfo> EnemyTemplates();
