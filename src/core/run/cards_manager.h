#pragma once

#include "core/records/card_records.h"
#include "platform/scene/behaviour.h"

/// Holds a card for designers and does nothing with it: the bonuses live in `CardsBonusResult`.
class CardsManager : public Behaviour {
public:
    CardInfo _selectedCards;

    void AddCard(const CardInfo& /*cardInfo*/) {}
    void GetAllDamage() {}
};
