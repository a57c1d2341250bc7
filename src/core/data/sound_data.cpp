/*
 * Reads and writes the three settings as flags that count as on until something else is stored.
 */
#include "core/data/sound_data.h"

#include "core/data/stored.h"
#include "core/events_manager.h"

namespace {

constexpr auto MusicKey = "Music";
constexpr auto SoundKey = "Sound";
constexpr auto HapticKey = "Haptic";

}  // namespace

bool SoundData::Music() { return Stored::Flag(MusicKey, true); }
void SoundData::SetMusic(bool on) { Stored::SetFlag(MusicKey, on); }

bool SoundData::Sound() { return Stored::Flag(SoundKey, true); }
void SoundData::SetSound(bool on) {
    // Fired before the value is stored, so listeners must use the argument: Sound() still returns
    // the old setting.
    EventsManager::FireOnSoundChange(on);
    Stored::SetFlag(SoundKey, on);
}

bool SoundData::Haptic() { return Stored::Flag(HapticKey, true); }
void SoundData::SetHaptic(bool on) { Stored::SetFlag(HapticKey, on); }
