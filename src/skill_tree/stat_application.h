#pragma once

#include "platform/scene/behaviour.h"
#include "skill_tree/fill_data.h"

namespace SkillTree {

/// A node's bonus.
class StatApplication : public Behaviour {
public:
    /// Gives the bonus as soon as it is ready to, and only once however often this is called.
    void Apply();

protected:
    virtual void ApplyStats() = 0;

    bool _inited = false;

private:
    Sequence ApplyOnceInited();

    bool _applied = false;
};

namespace Application {

/// Adds an amount to one statistic.
class StatApplier : public StatApplication {
public:
    AutoFill::StatKind StatType;
    float Amount = 0;

    void Fill(const AutoFill::FillData& talent);

protected:
    void OnFirstFrame() override;
    void ApplyStats() override;

private:
    Sequence Register();
};

}  // namespace Application
}  // namespace SkillTree
