/*
 * Lets a talent name one of nine statistics and raise it through the FillTypeBase interface.
 */
#pragma once

#include "skill_tree/fill_data.h"

namespace Core::SkillTree {

// The order has to match the table in StatType::Name, which is indexed by value.
enum class StatTypeCollection {
    Damage,
    Cooldown,
    CritChance,
    CritDamage,
    MaxHp,
    Xp,
    EnemyMiss,
    HpRecovery,
    FreeReroll,
};

/// Adds to one field of the scene's `SkillTreeStats`.
class StatType : public ::SkillTree::AutoFill::FillTypeBase {
public:
    StatTypeCollection Type;

    explicit StatType(StatTypeCollection type) : Type(type) {}

    void Apply(float amount) const override;
    std::string_view Name() const override;
};

}  // namespace Core::SkillTree
