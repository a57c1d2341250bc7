/*
 * Forwards sounds to the sound manager, which must exist by then, and picks a random meow to play
 * at medium volume.
 */
#include "core/audio/sounds.h"

#include "core/audio/sound_manager.h"
#include "platform/base/random.h"

#include <array>

void Sounds::Play(SoundTypes soundType, VolumeLevels volume) {
    SoundManager::Instance->Play(soundType, volume);
}

void Sounds::PlayRandomMeow() {
    using enum SoundTypes;
    static constexpr std::array Meows{Meow, Meow2, Meow3, Meow4, Meow5, Meow6, MeowSweet};
    Play(Random().Pick(Meows), VolumeLevels::Medium);
}
