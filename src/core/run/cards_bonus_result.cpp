/*
 * Folds each chosen card into static totals that last until `Initialize` resets them. Some cards
 * act at once instead: gold is paid out, a health card calls the base, and a level-up card fires
 * an event.
 */
#include "core/run/cards_bonus_result.h"

#include "battle/base/base.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "core/records/card_records.h"

#include <algorithm>

// Values that get multiplied start at 1 and counts at 0. `ForEachAttackItemDamage` starts at 1
// although cards add to it.
void CardsBonusResult::Initialize() {
    AttackSpeed = DaggerSameTargetDmgStack = XpGain = AllDamage = IfAllAttackDamage = 1;
    MonsterMoveSpeed = MaxHp = ArmorAmount = ForEachAttackItemDamage = 1;
    ShurikenEject = ArcherMultishot = EachWaveGold = 0;
    EachAttackChance10IncreaseAttackSpeed30 = SpearDamage100Speed50 = false;
}

void CardsBonusResult::AddCard(const CardInfo& cardInfo) {
    switch (cardInfo.Type) {
        case CardType::Gold: SilverCoinData::Add(static_cast<float>(cardInfo.GoldAmount)); break;
        case CardType::AttakSpeed:
            // Clamping after every card discards the excess: a product of 1.5 is kept as 1.25, and
            // a later factor of 0.8 brings it to 1, not 1.2.
            AttackSpeed = std::clamp(AttackSpeed * cardInfo.AttackSpeed, 0.1F, 1.25F);
            break;
        case CardType::ShurikenEject: ShurikenEject += cardInfo.ShurikenEjectCount; break;
        case CardType::DaggerSameTargetDmgStack:
            DaggerSameTargetDmgStack *= cardInfo.DaggerSameTargetDmgStack;
            break;
        case CardType::XpGain: XpGain *= cardInfo.XpGain; break;
        case CardType::AllDamage: AllDamage *= cardInfo.AllDamage; break;
        case CardType::ArcherMultishot: ArcherMultishot += cardInfo.ArcherMultishot; break;
        case CardType::IfAllAttackDMG: IfAllAttackDamage *= cardInfo.IfAllAttackDMG; break;
        case CardType::MonsterMoveSpeed:
            MonsterMoveSpeed = std::clamp(MonsterMoveSpeed * cardInfo.MonsterMoveSpeed, 0.75F, 1.25F);
            break;
        case CardType::MaxHP:
            MaxHp *= cardInfo.MaxHP;
            // The factor must be set before this call and put back to 1 after it. Otherwise cards
            // of 1.2 and 1.5 would show the base 1.8 on the second call.
            Base::Instance->AddMaxHp();
            MaxHp = 1;
            break;
        case CardType::EachWaveGold: EachWaveGold += cardInfo.EachWaveGold; break;
        case CardType::EachAttackChance10IncreaseAttackSpeed30:
            // A flag, so a second card of this type changes nothing.
            EachAttackChance10IncreaseAttackSpeed30 = true;
            break;
        case CardType::RandomlyLevelUpOneItem: EventsManager::FireOnRandomlyLevelupItem(); break;
        case CardType::ArmorAmount: ArmorAmount *= cardInfo.ArmorAmount; break;
        case CardType::ForEachAttackItemDamage:
            ForEachAttackItemDamage += cardInfo.ForEachAttackItemDamage;
            break;
        case CardType::SpearDamage100Speed50: SpearDamage100Speed50 = true; break;
    }
}
