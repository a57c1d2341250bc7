/*
 * Routes an amount to the handler registered for its kind of statistic. A kind has to be added
 * before Apply is called for it; otherwise an error is logged and the amount is dropped.
 */
#include "skill_tree/stat_application_manager.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"

#include <stdexcept>

namespace SkillTree::Application {

void StatApplicationManager::OnCreate() {
    Instance = this;
    if (ResetStats) StatsBase->ResetAll();
}

void StatApplicationManager::AddStatHandler(const AutoFill::FillTypeBase& type, StatHandler handler) {
    // Keyed by the object's address, so Apply has to be given the same object, not an equal one.
    _handlers.try_emplace(&type, std::move(handler));
}

void StatApplicationManager::Apply(const AutoFill::FillTypeBase& type, float amount) const {
    if (const auto found = _handlers.find(&type); found != _handlers.end())
        found->second(amount);
    else
        Log::Error("{} not found in handlers", type.Name());
}

void StatApplicationManager::ThrowInvalidCast(const std::type_info& wanted) {
    throw std::logic_error("Can't cast Stats to " + TypeName(wanted));
}

}  // namespace SkillTree::Application
