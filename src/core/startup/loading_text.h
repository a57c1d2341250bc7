#pragma once

#include "platform/scene/behaviour.h"

#include <string>

class Text;

/// The dots after "Connecting". An animation calls the four steps in turn.
class LoadingText : public Behaviour {
public:
    void UpdateText() { Show("Connecting"); }
    void UpdateText2() { Show("Connecting."); }
    void UpdateText3() { Show("Connecting.."); }
    void UpdateText4() { Show("Connecting.."); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Show(std::string words);

    Ref<Text> _text;
};
