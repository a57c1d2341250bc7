/*
 * Drives one settings switch, for sounds, haptics or music. The state is read from the stored
 * setting on the first frame, and flipped and stored at each click. Both paths then pass it to the
 * sound manager and move the knob, so the manager must exist by then.
 */
#include "core/audio/my_toggle.h"

#include "core/audio/sound_manager.h"
#include "core/audio/sounds.h"
#include "core/data/sound_data.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"

void MyToggle::OnFirstFrame() {
    switch (_toggleType) {
        case SettingsToggleType::Sounds: _state = SoundData::Sound(); break;
        case SettingsToggleType::Haptics: _state = SoundData::Haptic(); break;
        case SettingsToggleType::Music: _state = SoundData::Music(); break;
    }
    ApplyToSpeakers();
    ShowState();
}

void MyToggle::OnClick() {
    _state = !_state;
    switch (_toggleType) {
        case SettingsToggleType::Sounds: SoundData::SetSound(_state); break;
        case SettingsToggleType::Haptics: SoundData::SetHaptic(_state); break;
        case SettingsToggleType::Music: SoundData::SetMusic(_state); break;
    }
    ApplyToSpeakers();
    // Played after the new state has reached the speakers: switching sounds on is heard, switching
    // them off is silent.
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
    ShowState();
}

// Haptics match neither test, as no audio source depends on them.
void MyToggle::ApplyToSpeakers() const {
    if (_toggleType == SettingsToggleType::Sounds) SoundManager::Instance->ToggleSound(_state);
    if (_toggleType == SettingsToggleType::Music) SoundManager::Instance->ToggleSoundBG(_state);
}

void MyToggle::ShowState() const {
    _toggleIMG->sprite = _state ? _on : _off;
    // In the parent's units, because the settings sheet is still popping in on the first frame.
    SceneObject& knob = _toggleIMG->Object();
    // With a parent at the origin scaled to 0.5, a marker at world x 50 gives a local x of 100.
    const Vec2 end = knob.Parent()->ToWorld().Inverse()((_state ? _onPos : _offPos)->Position());
    Tween::MoveLocal(knob, end, 0.2F);
}
