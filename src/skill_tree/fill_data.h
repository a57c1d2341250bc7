#pragma once

#include "platform/render/sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace SkillTree::AutoFill {

/// A kind of statistic. The object itself, not what it raises, is the key of its handler.
class FillTypeBase {
public:
    virtual ~FillTypeBase() = default;

    virtual void Apply(float amount) const = 0;
    /// For the log.
    virtual std::string_view Name() const = 0;
};

using StatKind = std::shared_ptr<const FillTypeBase>;

/// One talent, as the generator puts it on a node.
struct FillData {
    StatKind Type;
    float Amount = 0;
    std::string Title;
    std::string Description;
    Sprite UnlockedIcon;
    Sprite LockedIcon;

    const StatKind& StatType() const { return Type; }
    float StatAmount() const { return Amount; }
    const std::string& StatTitle() const { return Title; }
    const std::string& StatDescription() const { return Description; }
    const Sprite& StatUnlockedIcon() const { return UnlockedIcon; }
    const Sprite& StatLockedIcon() const { return LockedIcon; }
};

}  // namespace SkillTree::AutoFill
