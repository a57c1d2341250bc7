#pragma once

#include "platform/audio/audio_device.h"

#include <filesystem>
#include <memory>

/// Plays the rendered sounds in `folder`: looping clips are streamed from .ogg files, the others are
/// .wav files. Without an audio device it says so and returns null, and the game runs silently.
std::unique_ptr<AudioDevice> OpenMixer(const std::filesystem::path& folder);
