/*
 * Plays clips found by sound type on sources found by volume level. Effects are one-shots that may
 * overlap, win and lose tunes take over a source of their own, and music is faded out, swapped and
 * faded in on a single source. OnCreate fills both maps, so it has to run before anything is
 * played or muted. Initialize then ties the music to the battle's events.
 */
#include "core/audio/sound_manager.h"

#include "core/data/sound_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/records/lookup.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"

namespace {

constexpr float FadeSeconds = 1;
constexpr float MusicVolume = 0.25F;
constexpr float IntroductionVolume = 0.5F;

// Drops the tweens still pending on the source first. Otherwise the delayed fade-in of an earlier
// tune would raise the volume against this fade.
Tween FadeOut(AudioSource& source) {
    Tween::KillAllOf(source);
    return Tween::Volume(source, 0, FadeSeconds);
}

}  // namespace

void SoundManager::OnCreate() {
    // A later manager destroys its own object and leaves Instance alone, so the music already
    // playing keeps its source.
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
        Object().MakePersistent();
    }
    clipsMap = IndexBy(units, &SoundUnit::Type, &SoundUnit::Clip);
    audioSourcesMap = IndexBy(sources, &AudioSourceUnit::VolumeLevel, &AudioSourceUnit::AudioSource);
}

void SoundManager::Initialize() {
    using enum SoundTypes;
    ToggleSound(SoundData::Sound());
    ToggleSoundBG(SoundData::Music());
    PlayMusic(Random().Int(0, 2) == 0 ? MenuBg2 : MenuBg);

    EventsManager::OnWaveStart.Add(this, [this] {
        PlayMusic(TutorialData::IsGamePlayIntroComplete() ? GamePlayBG : GamePlayIntroductionBG);
    });
    EventsManager::OnWaveEnd.Add(this, [this] { PlayMusic(GridManagerBG); });
    EventsManager::OnGameStart.Add(this, [this] { PlayMusic(GridManagerBG); });
    EventsManager::OnWin.Add(this, &SoundManager::StopBackgroundMusic);
    EventsManager::OnGameOver.Add(this, &SoundManager::StopBackgroundMusic);
    EventsManager::OnXpFilled.Add(this, [this] { Play(CardUpgradePopUp, VolumeLevels::Medium); });
    // Game over has stopped the music, so a revival has to start it again.
    EventsManager::OnRevive.Add(this, [this] { PlayMusic(GamePlayBG); });
}

void SoundManager::Play(SoundTypes soundType, VolumeLevels volume) {
    AudioSource& source = Source(volume);
    if (volume == VolumeLevels::Background) {
        PlayMusic(soundType);
    } else if (volume == VolumeLevels::WinLose) {
        // Set as the source's own clip, so that a new tune replaces the last one instead of
        // sounding over it.
        source.clip = clipsMap.at(soundType);
        source.Play();
    } else {
        source.PlayOnce(clipsMap.at(soundType));
    }
}

void SoundManager::PlayMusic(SoundTypes tune) {
    AudioSource& source = Source(VolumeLevels::Background);
    // The clip is looked up now and kept in the lambda, so a tune without a clip throws here and
    // not after the fade.
    FadeOut(source).OnComplete([&source, clip = clipsMap.at(tune)] {
        source.Stop();
        source.clip = clip;
        source.Play();
    });
    const float volume = tune == SoundTypes::GamePlayIntroductionBG ? IntroductionVolume : MusicVolume;
    // Must come after FadeOut, which kills every tween on the source. The old tune falls to 0
    // during the first second, the clip is swapped, and the new one rises to 0.25 during the next,
    // or to 0.5 for the introduction.
    Tween::Volume(source, volume, FadeSeconds).Delay(FadeSeconds);
}

void SoundManager::StopBackgroundMusic() {
    AudioSource& source = Source(VolumeLevels::Background);
    FadeOut(source).OnComplete([&source] { source.Stop(); });
}

void SoundManager::StopWinLose() { Source(VolumeLevels::WinLose).Stop(); }

void SoundManager::ToggleSound(bool state) {
    for (const auto& [level, source] : sources)
        if (level != VolumeLevels::Background) source->SetMuted(!state);
}

void SoundManager::ToggleSoundBG(bool state) { Source(VolumeLevels::Background).SetMuted(!state); }
