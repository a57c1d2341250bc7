#pragma once

#include "screens/dialogs/pausing_panel.h"

/// Offers one revive a battle, for an advertisement. A refusal or a second fall loses the battle.
class RevivePanelUI : public PausingPanel {
public:
    static constexpr int SilverGift = 30;

    void Open() override;
    void NoThanks();
    void Revive();

protected:
    void OnFirstFrame() override;

private:
    void GrantRevive();

    int reviveCount = 0;
};
