#pragma once

#include "platform/scene/behaviour.h"

#include <string>

/// The file stem of a sound in assets/audio.
using AudioClip = std::string;

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    bool loops = false;

    explicit AudioSource(float volume = 1);

    /// Plays `clip` in place of whatever this source is playing.
    void Play();
    /// Plays a clip on top of whatever this source is playing.
    void PlayOnce(const AudioClip& sound);
    void Stop();

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

protected:
    void OnDestroy() override { Stop(); }

private:
    void Send(const AudioClip& sound, bool looped) const;
    void SendVolume() const;

    int _id;
    float _volume;
    bool _muted = false;
};
