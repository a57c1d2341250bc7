/*
 * Compares the stored version with currentVersion on the first frame and, if they differ, wipes
 * all preferences, the sound settings included.
 */
#include "core/data/cache_manager.h"

#include "platform/base/log.h"
#include "platform/storage/preferences.h"

void CacheManager::OnFirstFrame() {
    constexpr auto VersionKey = "GameVersion";
    if (Preferences::GetString(VersionKey) == currentVersion) {
        Log::Info("Game version is up-to-date. No cache clearing needed.");
        return;
    }

    Log::Info("New version detected. Clearing cache...");
    Preferences::DeleteAll();
    Preferences::Flush();
    // Written after the wipe, which would erase it. The next start then finds a match and keeps
    // the progress.
    Preferences::SetString(VersionKey, currentVersion);
    Preferences::Flush();
    Log::Info("Cache cleared. The stored progress is now at version {}", currentVersion);
}
