#pragma once

#include "platform/render/sprite.h"
#include "screens/ui_panel.h"

class Image;
class Text;
class TextWithUnderlay;

/// What is on screen while a wave is fought: the wave counter, the experience bar and the two offers.
class GamePlayPanelUI : public UIPanel {
public:
    Ref<Text> _moneyText;
    Ref<Image> _xpFillBar;
    Ref<TextWithUnderlay> _levelText;
    /// The mark of a ready advertisement on the speed-boost button.
    Ref<Image> _2xSpeedIMG;
    /// The heal button, and its faces for the smaller and the larger heal.
    Ref<Image> _heal50IMG;
    Sprite _heal50;
    Sprite _heal70;
    /// Holds the speed-boost button.
    Ref<SceneObject> _2xPivot;

    void Open() override;

    void UpdateWaveText();
    void UpdateXpInfo();
    void UpdateMoneyText();
    void OnRewardedStatusChange(bool state);
    /// Heals the base for an advertisement, once a battle.
    void UseHeal();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Heal();

    bool _heal50Once = false;
};
