/*
 * Passes one source's sounds and volume to the audio back end under an id of its own. Without a
 * back end nothing is sent, but volume and muting are still remembered.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/backends.h"

namespace {

AudioDevice::SourceId NewId() {
    static AudioDevice::SourceId last = 0;
    return ++last;
}

}  // namespace

AudioSource::AudioSource(float volume) : _id(NewId()), _volume(volume) {}

void AudioSource::Play() {
    Stop();
    Send(clip, loops);
}

void AudioSource::PlayOnce(const AudioClip& sound) { Send(sound, false); }

void AudioSource::Stop() {
    if (AudioDevice* device = CurrentBackends().audio) device->Stop(_id);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    SendVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    SendVolume();
}

void AudioSource::Send(const AudioClip& sound, bool looped) const {
    // A muted sound still starts, at volume 0, so unmuting midway lets it be heard at _volume.
    if (AudioDevice* device = CurrentBackends().audio) device->Play(_id, sound, _muted ? 0 : _volume, looped);
}

void AudioSource::SendVolume() const {
    if (AudioDevice* device = CurrentBackends().audio) device->SetVolume(_id, _muted ? 0 : _volume);
}
