#pragma once

#include "screens/ui_panel.h"

class Text;

/// The gold counter of the menus.
class CoinHolderUI : public UIPanel {
public:
    Ref<Text> _text;

    void UpdateText();

protected:
    void OnCreate() override;
};

/// The silver counter, which takes the gold counter's place for the length of a battle.
class SilverCoinHolderUI : public UIPanel {
public:
    Ref<Text> _text;

    void UpdateText();

protected:
    void OnCreate() override;
};
