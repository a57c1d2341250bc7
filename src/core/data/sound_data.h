#pragma once

/// The three stored switches of the settings, all on at first.
class SoundData {
public:
    static bool Music();
    static void SetMusic(bool on);
    static bool Sound();
    static void SetSound(bool on);
    static bool Haptic();
    static void SetHaptic(bool on);
};
