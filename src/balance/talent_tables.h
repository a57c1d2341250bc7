#pragma once

#include "skill_tree/cost_data.h"
#include "skill_tree/stat_type.h"

#include <string>
#include <vector>

class Field;

inline constexpr auto TalentsFile = "talents.json";

struct Talent {
    /// `MaxHp` or `HpRecovery`: the others have no effect, so they are not sold.
    Core::SkillTree::StatTypeCollection type{};
    float amount = 0;
    std::string title;
};

/// The shape and the prices of the talent tree. Saves know a talent by its row and place, so a change
/// here also changes what players have already bought.
struct TalentSettings {
    int rows = 0;
    int lockEvery = 0;
    std::vector<Talent> leftSide;
    bool zigZagsLastLeft = false;
    int rightNodeEvery = 0;
    std::vector<Talent> rightSide;
    std::vector<SkillTree::Cost::CostData> costs;
    int rightSideInitialCost = 0;
    int rightSideIncrementalCost = 0;
};

TalentSettings ReadTalents(const Field& file);
void CheckTalents(const TalentSettings& talents);
