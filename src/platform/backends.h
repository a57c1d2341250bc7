#pragma once

#include <cstdint>

class AdNetwork;
class AnalyticsService;
class AudioDevice;
class HttpClient;
class SaveFile;
class SceneStore;
class SocialService;

struct Device {
    enum class Kind { Desktop, Android, IPhone };

    Kind kind = Kind::Desktop;
    int memoryMegabytes = 4096;
    bool isInternetReachable = true;
};

/// Everything through which the game reaches the outside. The caller keeps them alive for as long as
/// the engine; the game and its tests differ in nothing else.
struct Backends {
    /// Null keeps the preferences in memory only.
    SaveFile* save = nullptr;
    /// Null is silence.
    AudioDevice* audio = nullptr;
    AdNetwork* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    SocialService* social = nullptr;
    HttpClient* http = nullptr;
    Device device{};
    std::uint32_t seed = 0;
    /// False is edit mode.
    bool isPlaying = true;
    /// Null saves nothing in edit mode.
    SceneStore* sceneStore = nullptr;
};

/// The running engine's back ends.
Backends& CurrentBackends();
