/*
 * Lets parts of the game signal each other without knowing who listens. A listener adds itself to
 * one of the static events, and the sender calls the matching `FireOn...` function, which does
 * nothing but raise that event with its arguments. The events are shared by the whole program and
 * are emptied together by `Initialize`, so subscriptions have to be made anew for each battle
 * scene. Some events carry no data, and their listeners read the current state from where it is
 * stored; that state has to be up to date before the raise.
 */
#pragma once

#include "core/records/enums.h"
#include "platform/base/event.h"
#include "platform/base/geometry.h"

// Declarations are enough here, since the events pass these types by reference only. Code that
// uses the object itself includes its header.
class Button;
class Card;
class Image;
class SceneObject;
struct GridStatsInfo;

/// The hub that carries most traffic between the parts of the game.
class EventsManager {
public:
    /// Drops every listener of every event. A raise under way still reaches those it began with.
    static void Initialize();

    // Begins the battle proper: the attempt is counted and the first weather is picked on it.
    static inline Event<> OnGameStart;
    // Pauses time, reports the loss and stops the spawner, so a wave sequence that was still
    // waiting does not go on.
    static inline Event<> OnGameOver;
    // Raised after the last wave in place of `OnWaveEnd`; the two do not both follow from one
    // cleared wave.
    static inline Event<> OnWin;
    // Also raised by a revive, so it does not prove that the wave was cleared. After a cleared
    // wave the current number already names the coming one.
    static inline Event<> OnWaveEnd;
    static inline Event<> OnCatsPanelSelected;
    static inline Event<> OnMainMenuSelected;
    static inline Event<> OnGridMinimize;
    static inline Event<> OnRandomlyLevelUpItem;
    // Separate from `OnCardSelectWithCardCS`: raising one does not raise the other.
    static inline Event<> OnCardSelect;
    static inline Event<> OnCardPanelOpen;
    static inline Event<> OnXpFilled;
    static inline Event<> OnXpGained;
    static inline Event<> OnGamePause;
    static inline Event<> OnGameResume;
    static inline Event<> OnCoinChange;
    static inline Event<> OnSilverCoinChange;
    static inline Event<> OnGridMaximize;
    static inline Event<> OnItemChangeOnGird;
    static inline Event<> OnCantPlaceItem;
    static inline Event<> OnStartBattleTutrialStart;
    static inline Event<> OnReroll;
    // Both time and the level manager react: time resumes, and the wave's sequence is stopped so
    // that the wave can be fought again.
    static inline Event<> OnRevive;
    static inline Event<> OnBaseDestroyed;
    static inline Event<> OnTakeAllSkillCards;
    static inline Event<> OnCatUpgrade;
    static inline Event<> OnItemLevelUP;
    // The closing wave waits until `TutorialData::IsWaveEndInformComplete` turns true, so whoever
    // handles this has to see that the flag gets set, or the wave does not end.
    static inline Event<> OnWaveEndInformTutorialStart;
    static inline Event<> OnCollectionPanelSelected;
    static inline Event<> OnShopPanelSelected;
    static inline Event<> OnTalentTreePanelSelected;
    static inline Event<> OnUltimateUse;
    static inline Event<> OnUpgradeUnlockedComplete;
    static inline Event<> OnShopUnlockedComplete;
    static inline Event<> OnCollectionUnlockedComplete;
    static inline Event<> OnTalentTreeUnlockedComplete;
    static inline Event<> OnSaveEquipmentPanelOpen;
    static inline Event<ItemType> OnItemUpgrade;
    // This and the other events with a reference only lend the object. A listener that keeps it
    // has to make sure that it lives long enough.
    static inline Event<SceneObject&> OnFirstTimeUltimateReady;
    static inline Event<ItemType, int> OnItemCreate;
    // Carries the number of the wave, counted from 1. It is raised before the spawner starts.
    static inline Event<int> OnWaveStart;
    // The level manager ignores the argument and reads `LevelData::Level()`, so the level has to
    // be stored before the raise.
    static inline Event<int> OnSelectLevel;
    static inline Event<bool> OnSoundChange;
    static inline Event<Card&> OnCardSelectWithCardCS;
    static inline Event<const GridStatsInfo&> OnItemShowDifferenceOfStats;
    static inline Event<SceneObject&> OnSelectItem;
    // The item comes first and the grid second. Both have the same type, so the compiler does not
    // catch a swap.
    static inline Event<SceneObject&, SceneObject&> OnItemToGridTutorialStart;
    static inline Event<> OnMergeItemTutorialStart;
    // A start point on the screen and the whole amount, which the coin spawner divides among its
    // coins.
    static inline Event<Vec2, int> OnSpawnCointAnimation;
    // The first item's image, then the button's image, then the button; the two images are easy to
    // swap unnoticed.
    static inline Event<Image&, Image&, Button&> OnTalentreeCreated;
    static inline Event<> OnFirstTalentIconSelected;
    static inline Event<> OnTalentTreeTutorialStart;
    static inline Event<> OnTalentTreeTutorialComplete;

    static void FireOnGameStart() { OnGameStart.Raise(); }
    static void FireOnGameOver() { OnGameOver.Raise(); }
    static void FireOnWin() { OnWin.Raise(); }
    static void FireOnWaveEnd() { OnWaveEnd.Raise(); }
    static void FireOnCatsPanelSelected() { OnCatsPanelSelected.Raise(); }
    static void FireOnMainMenuSelected() { OnMainMenuSelected.Raise(); }
    static void FireOnGridMinimize() { OnGridMinimize.Raise(); }
    static void FireOnRandomlyLevelupItem() { OnRandomlyLevelUpItem.Raise(); }
    static void FireOnCardSelect() { OnCardSelect.Raise(); }
    static void FireOnCardPanelOpen() { OnCardPanelOpen.Raise(); }
    static void FireOnXpFilled() { OnXpFilled.Raise(); }
    static void FireOnXpGained() { OnXpGained.Raise(); }
    static void FireOnGamePause() { OnGamePause.Raise(); }
    static void FireOnGameResume() { OnGameResume.Raise(); }
    static void FireOnCoinChange() { OnCoinChange.Raise(); }
    static void FireOnSilverCoinChange() { OnSilverCoinChange.Raise(); }
    static void FireOnGridMaximize() { OnGridMaximize.Raise(); }
    static void FireOnItemChangeOnGrid() { OnItemChangeOnGird.Raise(); }
    static void FireOnCantPlaceItem() { OnCantPlaceItem.Raise(); }
    static void FireOnStartBattleTutorialStart() { OnStartBattleTutrialStart.Raise(); }
    static void FireOnReroll() { OnReroll.Raise(); }
    static void FireOnRevive() { OnRevive.Raise(); }
    static void FireOnBaseDestroyed() { OnBaseDestroyed.Raise(); }
    static void FireOnTakeAllSkillCards() { OnTakeAllSkillCards.Raise(); }
    static void FireOnCatUpgrade() { OnCatUpgrade.Raise(); }
    static void FireOnItemLevelUP() { OnItemLevelUP.Raise(); }
    // Raises `OnWaveEndInformTutorialStart`; the shorter name here does not refer to another
    // event.
    static void FireOnWaveEndTutorialStart() { OnWaveEndInformTutorialStart.Raise(); }
    static void FireOnCollectionPanelSelected() { OnCollectionPanelSelected.Raise(); }
    static void FireOnShopPanelSelected() { OnShopPanelSelected.Raise(); }
    static void FireOnTalentTreePanelSelected() { OnTalentTreePanelSelected.Raise(); }
    static void FireOnUltimateUse() { OnUltimateUse.Raise(); }
    static void FireOnUpgradeUnlockedComplete() { OnUpgradeUnlockedComplete.Raise(); }
    static void FireOnShopUnlockedComplete() { OnShopUnlockedComplete.Raise(); }
    static void FireOnCollectionUnlockedComplete() { OnCollectionUnlockedComplete.Raise(); }
    static void FireOnTalentTreeUnlockedComplete() { OnTalentTreeUnlockedComplete.Raise(); }
    static void FireOnSaveEquipmentPanelOpen() { OnSaveEquipmentPanelOpen.Raise(); }
    static void FireOnItemUpgrade(ItemType type) { OnItemUpgrade.Raise(type); }
    static void FireOnFirstTimeUltimateReady(SceneObject& imgTransform) {
        OnFirstTimeUltimateReady.Raise(imgTransform);
    }
    static void FireOnItemCreate(ItemType type, int level) { OnItemCreate.Raise(type, level); }
    static void FireOnWaveStart(int waveNumber) { OnWaveStart.Raise(waveNumber); }
    static void FireOnSelectLevel(int level) { OnSelectLevel.Raise(level); }
    static void FireOnSoundChange(bool state) { OnSoundChange.Raise(state); }
    static void FireOnCardSelectWithCardCS(Card& cardCS) { OnCardSelectWithCardCS.Raise(cardCS); }
    static void FireOnItemShowDifferenceOfStats(const GridStatsInfo& info) {
        OnItemShowDifferenceOfStats.Raise(info);
    }
    static void FireOnSelectItem(SceneObject& obj) { OnSelectItem.Raise(obj); }
    static void FireOnItemToGridTutorialStart(SceneObject& item, SceneObject& gird) {
        OnItemToGridTutorialStart.Raise(item, gird);
    }
    static void FireOnMergeItemTutorialStart() { OnMergeItemTutorialStart.Raise(); }
    static void FireOnSpawnCoinAnimation(Vec2 pos, int amount) { OnSpawnCointAnimation.Raise(pos, amount); }
    static void FireOnTalentTreeCreated(Image& firstItem, Image& btnImage, Button& btn) {
        OnTalentreeCreated.Raise(firstItem, btnImage, btn);
    }
    static void FireOnFirstTalentIconSelected() { OnFirstTalentIconSelected.Raise(); }
    static void FireOnTalentTreeTutorialStart() { OnTalentTreeTutorialStart.Raise(); }
    static void FireOnTalentTreeTutorialComplete() { OnTalentTreeTutorialComplete.Raise(); }
};
