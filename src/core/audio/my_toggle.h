#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class Image;

enum class SettingsToggleType { Sounds, Haptics, Music };

/// One of the switches on the settings screen.
class MyToggle : public Behaviour {
public:
    SettingsToggleType _toggleType{};
    /// The knob, its two looks, and its two end positions.
    Ref<Image> _toggleIMG;
    Sprite _on;
    Sprite _off;
    Ref<SceneObject> _onPos;
    Ref<SceneObject> _offPos;

    void OnClick();

protected:
    void OnFirstFrame() override;

private:
    void ApplyToSpeakers() const;
    void ShowState() const;

    bool _state = false;
};
