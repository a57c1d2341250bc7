#pragma once

#include "platform/scene/behaviour.h"
#include "skill_tree/fill_data.h"
#include "skill_tree/skill_tree_stats.h"

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

namespace SkillTree::Application {

/// Owns the way from a bought node to the statistics: one handler for each kind of statistic.
class StatApplicationManager : public Behaviour {
public:
    using StatHandler = std::function<void(float amount)>;

    static inline Ref<StatApplicationManager> Instance;

    std::shared_ptr<SkillTreeStatsBase> StatsBase;
    /// Clears the statistics at creation, since the tree adds every bought talent again.
    bool ResetStats = false;

    /// The first handler given for a kind stays.
    void AddStatHandler(const AutoFill::FillTypeBase& type, StatHandler handler);
    void Apply(const AutoFill::FillTypeBase& type, float amount) const;

    /// Throws when the statistics are of another class.
    template <class T> T& GetStats() const {
        auto* stats = dynamic_cast<T*>(StatsBase.get());
        if (stats == nullptr) ThrowInvalidCast(typeid(T));
        return *stats;
    }

protected:
    void OnCreate() override;

private:
    [[noreturn]] static void ThrowInvalidCast(const std::type_info& wanted);

    std::map<const AutoFill::FillTypeBase*, StatHandler> _handlers;
};

}  // namespace SkillTree::Application
