#pragma once

#include "core/records/card_records.h"
#include "platform/timing/tween.h"
#include "screens/dialogs/pausing_panel.h"

#include <vector>

class Animator;
class Card;
class Text;

/// Offers three upgrade cards for each fill of the experience bar, one offer after another. An offer
/// that the end of a wave cuts short is made again when the next wave starts.
class CardsPanel : public PausingPanel {
public:
    static constexpr int RerollsPerBattle = 10;
    static constexpr int TakeAllsPerBattle = 3;

    std::vector<Ref<Card>> _listOfCards;
    Ref<Animator> _cardsGroupAnimator;
    /// In percent. A is rolled first, then B; C takes the rest.
    std::vector<CardsCategoryChanceInfo> _cardsCategoryChanceInfo;
    std::vector<CardInfo> _cardsInfo;
    /// The parent of each text is hidden once its uses are spent.
    Ref<Text> _rerollText;
    Ref<Text> _takeAllText;
    Ref<SceneObject> _xpFillBarParticle;
    /// Stands in for the two buttons until the first offer has closed.
    Ref<SceneObject> _tutorialIMG;
    Ref<SceneObject> _rewardedButtons;

    void Open() override;
    /// The panel lingers a moment, for the chosen card's animation.
    void Close() override;

    void RerollRewarded();
    void GetAllRewarded();
    void UpdateRewardedsInfo(bool status = false);

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateRewardedsInfo(); }

private:
    void OfferIfOwed();
    void Deal();
    CardCategoryType RollCategory() const;
    float ChanceOf(CardCategoryType category) const;
    void Reroll();
    void TakeAll();
    void MarkTaken();
    void CloseAfter(float seconds, Action step);
    void FinishClosing();
    void Withdraw();

    int _rerollCount = RerollsPerBattle;
    int _takeAllCount = TakeAllsPerBattle;
    bool CanRefresh = false;
    bool CanTakeAll = false;
    /// Fills of the bar for which no card has been taken yet, the one on show included.
    int _offersOwed = 0;
    bool _betweenWaves = false;
    Tween _closing;
};
