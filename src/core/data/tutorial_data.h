#pragma once

#include "core/records/enums.h"

/// Which tutorials and tips are done, and where the first battle's tutorial stands.
class TutorialData {
public:
    /// The value of `TutorialStage` once the first battle's tutorial is over.
    static constexpr int FinishedStage = 999;

    static inline int TutorialStage = 0;
    static inline bool IsItemSaveStarted = false;
    static inline bool IsDaggerMergeComplete = false;
    static inline bool IsShurikenMergeComplete = false;

    /// Sets `TutorialStage` for a new battle scene; the three flags above are left alone.
    static void Initialize();

    // Pending for a new player.
    static bool IsComplete();
    static void SetIsComplete(bool done);
    static bool IsWaveEndInformComplete();
    static void SetIsWaveEndInformComplete(bool done);
    static bool IsItemSaveComplete();
    static void SetIsItemSaveComplete(bool done);

    // Done for a new player.
    static bool IsSkillComplete();
    static void SetIsSkillComplete(bool done);
    static bool IsGamePlayIntroComplete();
    static void SetIsGamePlayIntroComplete(bool done);
    static bool IsUpgradeCatsComplete();
    static void SetIsUpgradeCatsComplete(bool done);
    static bool IsCollectionComplete();
    static void SetIsCollectionComplete(bool done);
    static bool IsTalentTreeComplete();
    static void SetIsTalentTreeComplete(bool done);
    static bool IsFirstTimeUltimateReadyComplete();
    static void SetIsFirstTimeUltimateReadyComplete(bool done);

    static void ItemCreated(ItemType type, int level);
    static int GetItemCreatedCount(ItemType type, int level);
};
