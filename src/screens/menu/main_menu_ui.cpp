/*
 * Lets the player page through the chapters, picks one for battle and hands out the gold of its
 * chests. Planet ids count from 0 and levels from 1, so planet 2 is level 3. Showing an unlocked
 * planet also makes it the level to be played, while a locked one is only looked at and leaves the
 * earlier choice standing. Chest states are read from LevelData through a table, and opening a
 * chest writes there first and then redraws all three.
 */
#include "screens/menu/main_menu_ui.h"

#include "balance/level_difficulty_controller.h"
#include "core/audio/sounds.h"
#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int SelectableLevels = 5;
constexpr int LastLevelWithChests = 9;

struct StoredChest {
    int (*state)(int level);
    void (*markOpened)(int level);
};

// The position in this table is the chest number used for the gold, the dots and the click
// handlers, so the order has to agree with the calls in UpdateChestsStatus. The second function of
// each entry is the one that marks the chest as opened.
constexpr std::array StoredChests{StoredChest{LevelData::GetLevelClearance, LevelData::GetChestGift},
                                  StoredChest{LevelData::GetLevelClearance50, LevelData::GetChestGift50},
                                  StoredChest{LevelData::GetLevelClearance100, LevelData::GetChestGift100}};

// Both ends are included. A range whose first level lies past its last is empty and gives false.
bool AnyChestWaits(int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level)
        for (const StoredChest& chest : StoredChests)
            if (chest.state(level) == LevelData::ChestEarned) return true;
    return false;
}

/// Only leaving a battle stores the wave reached, so a win has to be told by the level it unlocked.
bool NeedsGuidedBattle() {
    return LevelData::Level() == 1 && LevelData::AvaibleLevel() == 1 && LevelData::Wave() < 2;
}

}  // namespace

void MainMenuUI::OnCreate() { FollowTabs(EventsManager::OnMainMenuSelected); }

void MainMenuUI::OnFirstFrame() {
    // The two ids have different caps. With AvaibleLevel at 7 and a last planet id of 5, the menu
    // opens on planet 5, but _avaiblePlanetId is min(7, 5) - 1 = 4, so that planet shows as
    // locked.
    _selectedPlanetId = std::min(LevelData::AvaibleLevel() - 1, LastPlanetId());
    _avaiblePlanetId = std::min(LevelData::AvaibleLevel(), SelectableLevels) - 1;
    SelectPlanet(_selectedPlanetId);
}

void MainMenuUI::SelectPlanet(int planetId) {
    // An id outside the list throws here, before anything on the screen has changed.
    const EnvironmentInfo& chapter = _environmentInfos.at(static_cast<std::size_t>(planetId));
    const bool locked = planetId > _avaiblePlanetId;
    if (!locked) ChooseForBattle(planetId);
    _battleButton->SetActive(!locked);
    _environmenImage->sprite = locked ? chapter.LockSprite : chapter.EnvironmentSprite;

    UpdateChestsStatus(planetId + 1);
    // Child 0 of an arrow marks a chest waiting somewhere in that direction.
    _leftArrow->Child(0).SetActive(IsAnyChestToGetBefore(planetId));
    _rightArrow->Child(0).SetActive(IsAnyChestToGetAfter(planetId));
    _leftArrow->SetActive(planetId != 0);
    _rightArrow->SetActive(planetId < LastPlanetId());
    _planetNameText->text = chapter.Name;
    _chapterNameText->text = fmt::format("CHAPTER {}", planetId + 1);
}

void MainMenuUI::ChooseForBattle(int planetId) {
    Instances::Instance->_LevelDifficultyController->SetDifficultyMode(planetId);
    // The level is stored before the event, which reads it back to pass it on.
    LevelData::SetLevel(planetId + 1);
    EventsManager::FireOnSelectLevel(LevelData::Level());
    // All go off before one comes on, so the choice holds even if chapters share an object.
    for (const EnvironmentInfo& chapter : _environmentInfos) chapter.EnvironmentObject->SetActive(false);
    _environmentInfos[static_cast<std::size_t>(planetId)].EnvironmentObject->SetActive(true);
}

void MainMenuUI::Left() { Step(-1); }

void MainMenuUI::Right() { Step(1); }

void MainMenuUI::Step(int direction) {
    // At either end the id stays put, and the same planet is simply selected again.
    _selectedPlanetId = std::clamp(_selectedPlanetId + direction, 0, LastPlanetId());
    SelectPlanet(_selectedPlanetId);
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

void MainMenuUI::ToBattle() {
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
    if (NeedsGuidedBattle()) {
        // The tutorial starts the battle by itself in a fresh scene.
        TutorialData::SetIsComplete(false);
        // Loaded only after the tutorial's flag is cleared, so the new scene finds it already set
        // to incomplete.
        Scenes::Load("GamePlay");
    } else {
        EventsManager::FireOnGameStart();
    }
    Instances::Instance->_PlayerAnimation->SetTrigger("Idle");
}

void MainMenuUI::UpdateChestsStatus(int level) {
    UpdateChest(0, *_firstChest, _silverChestSprite, level);
    UpdateChest(1, *_secondChest, _goldChestSprite, level);
    UpdateChest(2, *_thirdChest, _dimondChestSprite, level);
}

// The chests and dots serve every chapter, so each state sets all of them: nothing of the last one may stay.
void MainMenuUI::UpdateChest(std::size_t chest, Image& image, const Sprite& earnedSprite, int level) {
    const int state = StoredChests[chest].state(level);
    switch (state) {
        case LevelData::ChestNotEarned: image.sprite = _emptyChestSprite; break;
        case LevelData::ChestEarned: image.sprite = earnedSprite; break;
        case LevelData::ChestOpened: image.sprite = _openedChest; break;
        // An unknown state leaves the chest as it was, its picture and click handler included.
        default: return;
    }
    const bool waits = state == LevelData::ChestEarned;
    SceneObject& object = image.Object();
    Event<>& clicked = object.Get<Button>().Clicked;
    // Refreshes repeat, and a handler left from an earlier one would open a chest of another level
    // or pay for the same chest twice.
    clicked.Clear();
    // The chest and the level are copied into the handler, so a click opens what was on display
    // when it was added; the position is read at the click.
    if (waits)
        clicked.Add(this, [this, chest, &object, level] { OpenChest(chest, object.Position(), level); });
    object.Get<Animator>().SetTrigger(waits ? "Alert" : "Idle");
    object.Child(0).SetActive(waits);
    UpdateDots(chest, state == LevelData::ChestOpened);
}

void MainMenuUI::UpdateDots(std::size_t chest, bool passed) {
    // With 3 dots a chest, chest 2 has dot 6 as its own, and the loop below colours dots 4 and 5,
    // which lead up to it.
    const std::size_t own = chest * DotsPerChest;
    _dotsImage[own]->SetEnabled(!passed);
    _dotsImage[own]->Object().Child(0).SetActive(passed);
    // No dots lead up to the first chest, and the unsigned subtraction below must not start from
    // 0.
    if (chest == 0) return;
    for (std::size_t dot = own - DotsPerChest + 1; dot < own; ++dot)
        _dotsImage[dot]->sprite = passed ? _greenDotSrite : _whiteDotSprite;
}

void MainMenuUI::OpenChest(std::size_t chest, Vec2 position, int level) {
    EventsManager::FireOnSpawnCoinAnimation(position, ChestGold[chest]);
    // Has to precede the refresh, which reads the state again and takes the click handler away
    // from an opened chest.
    StoredChests[chest].markOpened(level);
    UpdateChestsStatus(level);
    Sounds::Play(SoundTypes::Chest, VolumeLevels::Loud);
}

// The planet's own level is planetId + 1, so the levels before it end at planetId. For planet 2
// these are levels 1 and 2.
bool MainMenuUI::IsAnyChestToGetBefore(int planetId) { return AnyChestWaits(1, planetId); }

bool MainMenuUI::IsAnyChestToGetAfter(int planetId) {
    // Starts one past the planet's own level: for planet 2, which is level 3, it looks at levels 4
    // to 9.
    return AnyChestWaits(planetId + 2, LastLevelWithChests);
}
