#pragma once

#include "core/records/enums.h"
#include "platform/audio/audio_source.h"

#include <map>
#include <vector>

struct SoundUnit {
    SoundTypes Type{};
    AudioClip Clip{};
};

struct AudioSourceUnit {
    VolumeLevels VolumeLevel{};
    Ref<::AudioSource> AudioSource{};
};

/// Plays every sound. The first one outlives its scene, so that music carries across a reload.
class SoundManager : public Behaviour {
public:
    static inline Ref<SoundManager> Instance;

    std::vector<SoundUnit> units;
    std::vector<AudioSourceUnit> sources;
    Ref<AudioSource> audioSourceLoud;
    Ref<AudioSource> audioSourceMedium;
    Ref<AudioSource> audioSourceSilent;

    /// Starts the menu music and follows the battle's phases. Needed anew in every battle scene.
    void Initialize();

    void Play(SoundTypes soundType, VolumeLevels volume);
    void StopBackgroundMusic();
    void StopWinLose();
    /// Switches everything but the music.
    void ToggleSound(bool state);
    void ToggleSoundBG(bool state);

protected:
    void OnCreate() override;

private:
    AudioSource& Source(VolumeLevels level) const { return *audioSourcesMap.at(level); }
    void PlayMusic(SoundTypes tune);

    std::map<SoundTypes, AudioClip> clipsMap;
    std::map<VolumeLevels, Ref<AudioSource>> audioSourcesMap;
};
