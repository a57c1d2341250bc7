/*
 * Plays clips through SDL_mixer. A looping clip takes the single music stream and replaces what
 * played there; other clips take a free channel among 32, and are dropped if there is none or if
 * too many copies already sound. Each start records its source, by which Stop and SetVolume later
 * find the music or the channels. The device is opened before the Mixer is built and closed by its
 * destructor.
 */
#include "platform/desktop/mixer.h"

#include "platform/base/log.h"
#include "platform/desktop/sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

namespace {

// A volume of 0.5 gives 64, since SDL_mixer's full volume is 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class Mixer : public AudioDevice {
public:
    explicit Mixer(std::filesystem::path folder) : _folder(std::move(folder)) {
        Mix_AllocateChannels(Channels);
    }

    ~Mixer() override {
        // Sounds must stop before their chunks are freed, and music and chunks must be freed while
        // the mixer is still open.
        Mix_HaltChannel(-1);
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(SourceId source, const std::string& clip, float volume, bool loops) override {
        if (loops)
            PlayMusic(source, clip, volume);
        else
            PlayEffect(source, clip, volume);
    }

    void Stop(SourceId source) override {
        if (source == _musicSource) _music.reset();
        for (int channel = 0; channel < Channels; ++channel)
            if (_voices[channel].source == source) Mix_HaltChannel(channel);
    }

    void SetVolume(SourceId source, float volume) override {
        if (source == _musicSource) Mix_VolumeMusic(MixerVolume(volume));
        for (int channel = 0; channel < Channels; ++channel)
            if (_voices[channel].source == source) Mix_Volume(channel, MixerVolume(volume));
    }

private:
    static constexpr int Channels = 32;

    struct Voice {
        SourceId source = 0;
        const Mix_Chunk* chunk = nullptr;
        Uint64 startedAt = 0;
    };

    void PlayMusic(SourceId source, const std::string& clip, float volume) {
        const auto file = _folder / (clip + ".ogg");
        // The new file loads first, so one that cannot be loaded throws and leaves the old music
        // playing.
        _music.reset(OrThrow(Mix_LoadMUS(file.c_str()), "cannot load " + file.string()));
        _musicSource = source;
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(_music.get(), -1);
    }

    void PlayEffect(SourceId source, const std::string& clip, float volume) {
        auto& chunk = _effects[clip];
        // Chunks stay cached until the destructor, which keeps the pointers in _voices valid.
        // After a failed load the entry stays empty and the next call tries again.
        if (!chunk) {
            const auto file = _folder / (clip + ".wav");
            chunk.reset(OrThrow(Mix_LoadWAV(file.c_str()), "cannot load " + file.string()));
        }
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0 || IsCrowded(*chunk)) return;
        _voices[channel] = {source, chunk.get(), SDL_GetTicks64()};
        // Set before the start, as a channel keeps the volume of its last clip.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), 0);
    }

    /// Copies of one clip that start together add up to a bang, and many of them clip the mix.
    bool IsCrowded(const Mix_Chunk& chunk) const {
        constexpr int MostCopies = 3;
        constexpr Uint64 LeastGapMilliseconds = 30;
        int copies = 0;
        for (int channel = 0; channel < Channels; ++channel) {
            const Voice& voice = _voices[channel];
            if (voice.chunk != &chunk || Mix_Playing(channel) == 0) continue;
            // With three copies playing, a fourth is refused; with one that started 10 ms ago,
            // even a second is.
            if (++copies == MostCopies || SDL_GetTicks64() - voice.startedAt < LeastGapMilliseconds)
                return true;
        }
        return false;
    }

    std::filesystem::path _folder;
    std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> _effects;
    std::array<Voice, Channels> _voices;
    SdlHandle<Mix_Music, Mix_FreeMusic> _music;
    SourceId _musicSource = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixer(const std::filesystem::path& folder) {
    constexpr int SampleRate = 44100;
    constexpr int BufferSamples = 1024;
    // Checked before the device, so a missing folder is reported on silent machines too.
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("missing asset " + folder.string());
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Mixer>(folder);
}
