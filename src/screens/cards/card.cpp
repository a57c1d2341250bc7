/*
 * Shows one offered card and turns a click into a bonus for the run. Clicks count only between the
 * panel's opening event and the first selection, which locks the cards and sets off their
 * animations.
 */
#include "screens/cards/card.h"

#include "core/audio/sounds.h"
#include "core/events_manager.h"
#include "core/run/cards_bonus_result.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void Card::OnCreate() {
    _animator = Object().Get<Animator>();
    Object().Get<Button>().Clicked.Add(this, &Card::SelectCard);
    EventsManager::OnCardSelectWithCardCS.Add(this, [this](const Card& chosen) {
        // Cards are told apart by object name, so two with the same name would not deselect each
        // other.
        if (chosen.Object().name != Object().name) Deselect();
    });
    EventsManager::OnCardSelect.Add(this, &Card::DisableSelect);
    EventsManager::OnCardPanelOpen.Add(this, &Card::CanSelectCard);
    EventsManager::OnTakeAllSkillCards.Add(this, &Card::TakeAllSelect);
}

void Card::Initialize(const CardInfo& cardInfo) {
    _cardInfo = cardInfo;
    _image->sprite = cardInfo.Visual;
    _title->text = cardInfo.Title;
    _description->text = cardInfo.Description;
    _particleA->SetActive(cardInfo.Category == CardCategoryType::A);
    _particleB->SetActive(cardInfo.Category == CardCategoryType::B);
}

void Card::SelectCard() {
    if (!_canSelect) return;
    Sounds::Play(SoundTypes::CardUpgradeSelect, VolumeLevels::Medium);
    // Locks the cards, this one included, through their own handlers, so a second click does
    // nothing until the panel opens again.
    EventsManager::FireOnCardSelect();
    EventsManager::FireOnCardSelectWithCardCS(*this);
    _animator->SetTrigger("Select");
    CardsBonusResult::AddCard(_cardInfo);
}

// Adds the card without firing the selection events, so no card is deselected.
void Card::TakeAllSelect() {
    DisableSelect();
    CardsBonusResult::AddCard(_cardInfo);
}

void Card::Deselect() { _animator->SetTrigger("Deselect"); }
