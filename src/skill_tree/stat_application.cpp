/*
 * Hands a node's bonus to the StatApplicationManager once the handler for its statistic is
 * registered. Apply may come before that: the sequence it starts waits for _inited, which Register
 * sets after letting two frames pass.
 */
#include "skill_tree/stat_application.h"

#include "platform/timing/sequence.h"
#include "skill_tree/stat_application_manager.h"

#include <stdexcept>
#include <utility>

namespace SkillTree {

void StatApplication::Apply() {
    // The flag is set before the wait, so a second call in the meantime starts no second sequence.
    if (!std::exchange(_applied, true)) Start(ApplyOnceInited());
}

Sequence StatApplication::ApplyOnceInited() {
    co_await Until{[this] { return _inited; }};
    ApplyStats();
}

namespace Application {

void StatApplier::Fill(const AutoFill::FillData& talent) {
    StatType = talent.StatType();
    Amount = talent.StatAmount();
}

void StatApplier::OnFirstFrame() { Start(Register()); }

Sequence StatApplier::Register() {
    co_await NextFrame{};
    co_await NextFrame{};
    if (!StatType) throw std::logic_error("A talent has no kind of statistic");
    // Nothing suspends between this and the next statement, so a waiting ApplyStats finds the
    // handler in place.
    _inited = true;
    StatApplicationManager::Instance->AddStatHandler(
        *StatType, std::bind_front(&AutoFill::FillTypeBase::Apply, StatType));
}

void StatApplier::ApplyStats() { StatApplicationManager::Instance->Apply(*StatType, Amount); }

}  // namespace Application
}  // namespace SkillTree
