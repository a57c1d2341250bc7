#pragma once

#include "grid/grid_stats_info.h"
#include "platform/scene/behaviour.h"

class Text;

/// The squad's four totals, and by how much the carried cat would change them.
class GridStatsUI : public Behaviour {
public:
    Ref<Text> _damageText;
    Ref<Text> _healthText;
    Ref<Text> _shieldText;
    Ref<Text> _cointText;
    /// Each sits in an arrow group, its parent, which is shown and hidden as a whole.
    Ref<Text> _greenArrowDamageText;
    Ref<Text> _redArrowDamageText;
    Ref<Text> _greenArrowHealthText;
    Ref<Text> _redArrowHealthText;
    Ref<Text> _greenArrowShieldText;
    Ref<Text> _redArrowShieldText;
    Ref<Text> _greenArrowCoinText;
    Ref<Text> _redArrowCoinText;

    static GridStatsInfo GridStats();
    void UpdateInfo() const;
    void HideChangeStats() const { ShowDifferenceOfStats({}); }
    void ShowDifferenceOfStats(const GridStatsInfo& difference) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateInfo(); }
};
