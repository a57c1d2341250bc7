#pragma once

#include "core/records/presentation_records.h"
#include "screens/dialogs/pausing_panel.h"
#include "screens/results/rewards.h"

#include <string_view>
#include <vector>

class Text;

/// What the win and the lose panel share: they draw the rewards, pay them and show them. Neither
/// closes; the battle ends in a reload of the scene.
class ResultPanel : public PausingPanel {
public:
    Ref<Text> _goldText;
    /// A hidden view for every kind that can be won.
    std::vector<RewardInfo> _rewardsInfo;
    Ref<SceneObject> _doubleBtn;

    void UpdateInfo();
    /// Doubling is not on offer.
    void Double() {}

protected:
    explicit ResultPanel(std::string_view countPrefix) : _countPrefix(countPrefix) {}

    void OnFirstFrame() override;

    static void RecordFinishedAttempt();
    void OpenAndPay(const RewardSettings& settings);

private:
    std::string_view _countPrefix;
    /// Taken as the scene starts, so it follows the furthest level and not the one played.
    std::vector<ItemType> _itemsList;
    Rewards _rewards;
};

class WinPanel : public ResultPanel {
public:
    WinPanel() : ResultPanel("") {}

    void Open() override;

protected:
    void OnFirstFrame() override;
};

class LosePanel : public ResultPanel {
public:
    LosePanel() : ResultPanel("x") {}

    /// The panel and its consolation follow a second later.
    void Open() override;

protected:
    void OnFirstFrame() override;
};
