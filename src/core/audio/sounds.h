#pragma once

#include "core/records/enums.h"

/// The one way in which the rest of the game makes a sound.
class Sounds {
public:
    static void Play(SoundTypes soundType, VolumeLevels volume);
    static void PlayRandomMeow();
};
