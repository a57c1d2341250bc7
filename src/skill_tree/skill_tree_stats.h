#pragma once

namespace SkillTree::Application {

/// The sums that bought talents add to.
class SkillTreeStatsBase {
public:
    virtual ~SkillTreeStatsBase() = default;

    virtual void ResetAll() = 0;
};

}  // namespace SkillTree::Application

namespace Core::SkillTree {

/// Shared by the tree, which fills it, and the base, which reads `MaxHp` and `HpRecovery`.
class SkillTreeStats : public ::SkillTree::Application::SkillTreeStatsBase {
public:
    float Damage = 0;
    float Cooldown = 0;
    float CritChance = 0;
    float CritDamage = 0;
    float MaxHp = 0;
    float Xp = 0;
    float EnemyMiss = 0;
    /// Health per second of game time.
    float HpRecovery = 0;
    int FreeReroll = 0;

    void ResetAll() override { *this = {}; }
};

}  // namespace Core::SkillTree
