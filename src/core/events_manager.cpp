/*
 * Empties every event of the hub in one call. The events are static and outlive a scene, so
 * functions subscribed by one battle would otherwise still be subscribed in the next.
 */
#include "core/events_manager.h"

void EventsManager::Initialize() {
    // A fold over the comma operator, because the events differ in type and cannot share a plain
    // loop.
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    // A new event has to be added here by hand, or its listeners survive the reset.
    clear(OnGameStart, OnGameOver, OnWin, OnWaveEnd, OnCatsPanelSelected, OnMainMenuSelected, OnGridMinimize,
          OnRandomlyLevelUpItem, OnCardSelect, OnCardPanelOpen, OnXpFilled, OnXpGained, OnGamePause,
          OnGameResume, OnCoinChange, OnSilverCoinChange, OnGridMaximize, OnItemChangeOnGird, OnCantPlaceItem,
          OnStartBattleTutrialStart, OnReroll, OnRevive, OnBaseDestroyed, OnTakeAllSkillCards, OnCatUpgrade,
          OnItemLevelUP, OnWaveEndInformTutorialStart, OnCollectionPanelSelected, OnShopPanelSelected,
          OnTalentTreePanelSelected, OnUltimateUse, OnUpgradeUnlockedComplete, OnShopUnlockedComplete,
          OnCollectionUnlockedComplete, OnTalentTreeUnlockedComplete, OnSaveEquipmentPanelOpen, OnItemUpgrade,
          OnFirstTimeUltimateReady, OnItemCreate, OnWaveStart, OnSelectLevel, OnSoundChange,
          OnCardSelectWithCardCS, OnItemShowDifferenceOfStats, OnSelectItem, OnItemToGridTutorialStart,
          OnMergeItemTutorialStart, OnSpawnCointAnimation, OnTalentreeCreated, OnFirstTalentIconSelected,
          OnTalentTreeTutorialStart, OnTalentTreeTutorialComplete);
}
