#pragma once

#include "platform/base/log.h"
#include "skill_tree/fill_data.h"

namespace SkillTree::AutoFill::Example {

enum class StatExample { Damage, Health };

/// The smallest possible kind of statistic: it only logs.
class FillTypeExample : public FillTypeBase {
public:
    StatExample Type;

    explicit FillTypeExample(StatExample type) : Type(type) {}

    void Apply(float /*amount*/) const override { Log::Info("Applying {}", Name()); }
    std::string_view Name() const override { return Type == StatExample::Damage ? "Damage" : "Health"; }
};

}  // namespace SkillTree::AutoFill::Example
