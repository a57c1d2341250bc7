#include "content/core/speakers.h"

#include "core/audio/sound_manager.h"
#include "platform/scene/scenes.h"

#include <cctype>

namespace {

/// A sound's file is named after its kind: `GamePlayBG` is game_play_bg.
AudioClip ClipOf(SoundTypes type) {
    AudioClip stem;
    bool inWord = false;
    for (const unsigned char letter : NameOf(type)) {
        const bool isCapital = std::isupper(letter) != 0;
        if (isCapital && inWord) stem += '_';
        stem += static_cast<char>(std::tolower(letter));
        inWord = !isCapital;
    }
    return stem;
}

}  // namespace

void BuildSpeakers() {
    SceneObject& root = Scenes::NewObject("SoundManager");
    auto& manager = root.Add<SoundManager>();
    for (const SoundTypes type : MembersOf<SoundTypes>()) manager.units.push_back({type, ClipOf(type)});

    const auto addSource = [&](VolumeLevels level, float volume) -> AudioSource& {
        auto& source = root.Add<AudioSource>(volume);
        manager.sources.push_back({level, source});
        return source;
    };
    // The music fades itself in. The rest leave it room even in a crowded wave.
    addSource(VolumeLevels::Background, 0).loops = true;
    manager.audioSourceLoud = addSource(VolumeLevels::Loud, 0.5F);
    manager.audioSourceMedium = addSource(VolumeLevels::Medium, 0.32F);
    manager.audioSourceSilent = addSource(VolumeLevels::Silent, 0.2F);
    addSource(VolumeLevels::WinLose, 0.5F);
}
