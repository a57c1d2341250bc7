#pragma once

#include "core/records/presentation_records.h"
#include "platform/render/sprite.h"
#include "screens/menu/tab_panel.h"

#include <array>
#include <vector>

class Image;
class Text;

/// The battle tab: one chapter at a time, its three chests and the battle button.
/// A "planet id" is a level counted from 0.
class MainMenuUI : public TabPanel {
public:
    static constexpr std::array ChestGold{50, 100, 200};
    /// Each chest has a dot, and three more lead from it to the next.
    static constexpr std::size_t DotsPerChest = 4;

    std::vector<EnvironmentInfo> _environmentInfos;
    Ref<Image> _environmenImage;
    /// Child 0 of each marks a chest that waits in that direction.
    Ref<SceneObject> _leftArrow;
    Ref<SceneObject> _rightArrow;
    Ref<SceneObject> _battleButton;
    Ref<Text> _planetNameText;
    Ref<Text> _chapterNameText;
    /// Each carries a button and an animator; its child 0 is shown while it can be opened.
    Ref<Image> _firstChest;
    Ref<Image> _secondChest;
    Ref<Image> _thirdChest;
    Sprite _emptyChestSprite;
    Sprite _silverChestSprite;
    Sprite _goldChestSprite;
    Sprite _dimondChestSprite;
    Sprite _greenDotSrite;
    Sprite _whiteDotSprite;
    Sprite _openedChest;
    /// Child 0 of a chest's own dot is its tick.
    std::array<Ref<Image>, 2 * DotsPerChest + 1> _dotsImage;

    void SelectPlanet(int planetId);
    void Left();
    void Right();
    void ToBattle();
    void UpdateChestsStatus(int level);
    static bool IsAnyChestToGetBefore(int planetId);
    static bool IsAnyChestToGetAfter(int planetId);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    int LastPlanetId() const { return static_cast<int>(_environmentInfos.size()) - 1; }
    void Step(int direction);
    void ChooseForBattle(int planetId);
    void UpdateChest(std::size_t chest, Image& image, const Sprite& earnedSprite, int level);
    void UpdateDots(std::size_t chest, bool passed);
    void OpenChest(std::size_t chest, Vec2 position, int level);

    int _selectedPlanetId = 0;
    int _avaiblePlanetId = 0;
};
