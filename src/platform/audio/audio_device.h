#pragma once

#include <string>

/// The back end that makes the noise. Voices are grouped by the source that started them.
class AudioDevice {
public:
    using SourceId = int;

    virtual ~AudioDevice() = default;

    /// `clip` is the file stem of a rendered sound. One looping clip plays at a time.
    virtual void Play(SourceId source, const std::string& clip, float volume, bool loops) = 0;
    virtual void Stop(SourceId source) = 0;
    /// From 0 to 1, for what the source is playing.
    virtual void SetVolume(SourceId source, float volume) = 0;
};
