/*
 * Counts the offers the player is owed and shows them one at a time. A filled bar adds one, a
 * chosen card or a take-all settles one, and a panel that finishes closing opens the next unless
 * the wave has ended. Opening deals random cards and then unlocks them by event; closing goes
 * through a single delayed step that can be cancelled. Winning or losing drops whatever is still
 * owed.
 */
#include "screens/cards/cards_panel.h"

#include "core/audio/sounds.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/xp_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/ui/text.h"
#include "screens/cards/card.h"
#include "screens/rewarded_offer.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr float LingerSeconds = 0.7F;
constexpr float TakeAllSeconds = 1;

void ShowUsesLeft(Text& counter, int left, int total) {
    counter.Object().Parent()->SetActive(left > 0);
    if (left > 0) counter.text = fmt::format("Ramaining time<br><color=#65B300>{}/{}", left, total);
}

}  // namespace

void CardsPanel::OnCreate() {
    // With the panel already open this only raises the count; FinishClosing shows the next offer
    // later.
    EventsManager::OnXpFilled.Add(this, [this] {
        ++_offersOwed;
        OfferIfOwed();
    });
    EventsManager::OnCardSelect.Add(this, [this] {
        MarkTaken();
        Close();
        _cardsGroupAnimator->SetEnabled(false);
    });
    // The offer is not marked as taken, so it stays owed and is dealt afresh when the next wave
    // starts.
    EventsManager::OnWaveEnd.Add(this, [this] {
        _betweenWaves = true;
        Close();
    });
    EventsManager::OnWaveStart.Add(this, [this] {
        _betweenWaves = false;
        OfferIfOwed();
    });
    EventsManager::OnCardPanelOpen.Add(this, [this] { _cardsGroupAnimator->SetEnabled(true); });
    EventsManager::OnWin.Add(this, &CardsPanel::Withdraw);
    EventsManager::OnGameOver.Add(this, &CardsPanel::Withdraw);
}

void CardsPanel::OfferIfOwed() {
    if (_offersOwed == 0 || IsOpen()) return;
    XpManager::ShowFillBarFull = true;
    Open();
    UpdateRewardedsInfo();
}

void CardsPanel::Open() {
    _closing.Kill();
    _tutorialIMG->SetActive(!TutorialData::IsSkillComplete());
    _rewardedButtons->SetActive(TutorialData::IsSkillComplete());
    _xpFillBarParticle->SetActive(true);
    CanRefresh = CanTakeAll = true;
    PausingPanel::Open();
    // The cards are filled before the opening event makes them selectable.
    Deal();
    EventsManager::FireOnCardPanelOpen();
    Instances::Instance->_PlayerAnimation->SetTrigger("Idle");
}

void CardsPanel::Deal() {
    // Drawing from a copy keeps an entry from being dealt twice in one offer. The cards may all
    // roll the same category, so each category needs at least as many entries as the panel has
    // cards.
    std::vector<CardInfo> deck = _cardsInfo;
    for (const Ref<Card>& card : _listOfCards) {
        const CardCategoryType category = RollCategory();
        // Rebuilt for each card, since erasing from the deck invalidates iterators.
        std::vector<std::vector<CardInfo>::iterator> candidates;
        for (auto info = deck.begin(); info != deck.end(); ++info)
            if (info->Category == category) candidates.push_back(info);

        const auto drawn = Random().Pick(candidates);
        card->Initialize(*drawn);
        deck.erase(drawn);
    }
}

CardCategoryType CardsPanel::RollCategory() const {
    // Two separate rolls, with A winning when both succeed: at chances of 10 for A and 20 for B, B
    // comes up in 0.9 x 20 = 18 percent of draws and C in 72.
    const bool isB = Random().Float(0, 100) <= ChanceOf(CardCategoryType::B);
    const bool isA = Random().Float(0, 100) <= ChanceOf(CardCategoryType::A);
    if (isA) return CardCategoryType::A;
    return isB ? CardCategoryType::B : CardCategoryType::C;
}

float CardsPanel::ChanceOf(CardCategoryType category) const {
    const auto entry =
        std::ranges::find(_cardsCategoryChanceInfo, category, &CardsCategoryChanceInfo::CardType);
    return entry != _cardsCategoryChanceInfo.end() ? entry->Chance : 0;
}

void CardsPanel::UpdateRewardedsInfo(bool /*status*/) {
    ShowUsesLeft(*_rerollText, _rerollCount, RerollsPerBattle);
    ShowUsesLeft(*_takeAllText, _takeAllCount, TakeAllsPerBattle);
}

void CardsPanel::RerollRewarded() {
    if (CanRefresh) ShowRewardedFor(*this, "Reroll", &CardsPanel::Reroll);
}

void CardsPanel::GetAllRewarded() {
    if (CanTakeAll) ShowRewardedFor(*this, "GetAll", &CardsPanel::TakeAll);
}

void CardsPanel::Reroll() {
    _cardsGroupAnimator->SetTrigger("OpenCards");
    // Deals again for the same offer, so the owed count stays as it is.
    Open();
    --_rerollCount;
    UpdateRewardedsInfo();
}

void CardsPanel::TakeAll() {
    _cardsGroupAnimator->SetTrigger("TakeAll");
    EventsManager::FireOnTakeAllSkillCards();
    // The cards together settle one offer. OnCardSelect is not fired here, so its handler does not
    // do this.
    MarkTaken();
    CanRefresh = CanTakeAll = false;
    Sounds::Play(SoundTypes::Upgrade, VolumeLevels::Medium);
    --_takeAllCount;
    UpdateRewardedsInfo();
    // Close adds its own wait: 1 + 0.7 = 1.7 seconds in all.
    CloseAfter(TakeAllSeconds, [this] { Close(); });
}

void CardsPanel::MarkTaken() { _offersOwed = std::max(_offersOwed - 1, 0); }

void CardsPanel::Close() {
    TutorialData::SetIsSkillComplete(true);
    _tutorialIMG->SetActive(false);
    CanRefresh = CanTakeAll = false;
    CloseAfter(LingerSeconds, [this] { FinishClosing(); });
}

/// Only the latest step stands, so that a stale one cannot close the next offer.
void CardsPanel::CloseAfter(float seconds, Action step) {
    _closing.Kill();
    _closing = Tween::After(*this, seconds, std::move(step));
}

void CardsPanel::FinishClosing() {
    _xpFillBarParticle->SetActive(false);
    XpManager::ShowFillBarFull = false;
    PausingPanel::Close();
    // Comes after the flag is cleared and the panel closed, as OfferIfOwed sets the flag again and
    // refuses while the panel is open.
    if (!_betweenWaves) OfferIfOwed();
    EventsManager::FireOnXpGained();
}

/// The battle is over, and its cards with it.
void CardsPanel::Withdraw() {
    _closing.Kill();
    _offersOwed = 0;
    XpManager::ShowFillBarFull = false;
    UIPanel::Close();
}
