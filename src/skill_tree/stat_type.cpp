/*
 * Adds a talent's amount to the matching field of the scene's statistics. The target is looked up
 * through the manager at each call, and GetStats throws if the sums there are not a
 * SkillTreeStats.
 */
#include "skill_tree/stat_type.h"

#include "skill_tree/stat_application_manager.h"
#include "utils/misc_helper.h"

#include <array>

namespace Core::SkillTree {

void StatType::Apply(float amount) const {
    auto& stats = ::SkillTree::Application::StatApplicationManager::Instance->GetStats<SkillTreeStats>();
    switch (Type) {
        case StatTypeCollection::Damage: stats.Damage += amount; break;
        case StatTypeCollection::Cooldown: stats.Cooldown += amount; break;
        case StatTypeCollection::CritChance: stats.CritChance += amount; break;
        case StatTypeCollection::CritDamage: stats.CritDamage += amount; break;
        case StatTypeCollection::MaxHp: stats.MaxHp += amount; break;
        case StatTypeCollection::Xp: stats.Xp += amount; break;
        case StatTypeCollection::EnemyMiss: stats.EnemyMiss += amount; break;
        case StatTypeCollection::HpRecovery: stats.HpRecovery += amount; break;
        // The count is whole, so each amount is converted by itself and fractions do not build up
        // over several talents.
        case StatTypeCollection::FreeReroll: stats.FreeReroll += Utils::MiscHelper::ToInt(amount); break;
    }
}

std::string_view StatType::Name() const {
    // Listed in the order of StatTypeCollection, whose value is the index: CritDamage is 3 and
    // picks the fourth name. A value past the end throws.
    static constexpr std::array Names{"Damage", "Cooldown",  "CritChance", "CritDamage", "MaxHp",
                                      "Xp",     "EnemyMiss", "HpRecovery", "FreeReroll"};
    return Names.at(static_cast<std::size_t>(Type));
}

}  // namespace Core::SkillTree
