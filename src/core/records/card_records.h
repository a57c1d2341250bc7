/*
 * Plain data for upgrade cards and for the chance of a card category. A card's `Type` decides
 * which bonus field counts, and the `If...` checks each compare it with one member, so at most one
 * of them is true for a card. Three card types have no check because they carry no amount: the two
 * with numbers in their names and `RandomlyLevelUpOneItem`.
 */
#pragma once

#include "core/records/enums.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite.h"

#include <string>

/// An upgrade card. Of the bonus values only the one that matches `Type` is used.
struct CardInfo {
    CardCategoryType Category{};
    CardType Type{};
    Sprite Visual{};
    /// What the player reads on it.
    std::string Title{};
    std::string Description{};

    int GoldAmount = 0;
    // A factor, not an increment: 1 leaves the speed value as it is, and `CardsBonusResult` clamps
    // the running product.
    float AttackSpeed = 0;
    int ShurikenEjectCount = 0;
    float DaggerSameTargetDmgStack = 0;
    // Also a factor. A card of this type left at 0 would turn the product into 0 for the rest of
    // the battle.
    float XpGain = 0;
    float AllDamage = 0;
    int ArcherMultishot = 0;
    float IfAllAttackDMG = 0;
    float MonsterMoveSpeed = 0;
    float MaxHP = 0;
    float ArmorAmount = 0;
    // Added to a total that starts at 1, so two cards of 0.25 make 1.5.
    float ForEachAttackItemDamage = 0;
    int EachWaveGold = 0;

    // Which of the values a designer has to fill in.
    bool IfGold() const { return Type == CardType::Gold; }
    bool IfAttackSpeed() const { return Type == CardType::AttakSpeed; }
    bool IfShuricenEject() const { return Type == CardType::ShurikenEject; }
    bool IfDaggerSameTargetDmgStack() const { return Type == CardType::DaggerSameTargetDmgStack; }
    bool IfXpGain() const { return Type == CardType::XpGain; }
    bool IfAllDamage() const { return Type == CardType::AllDamage; }
    bool IfArcherMultishot() const { return Type == CardType::ArcherMultishot; }
    bool IfIfAllAttackDMG() const { return Type == CardType::IfAllAttackDMG; }
    bool IfMonsterMoveSpeed() const { return Type == CardType::MonsterMoveSpeed; }
    bool IfMaxHP() const { return Type == CardType::MaxHP; }
    bool IfEachWaveGold() const { return Type == CardType::EachWaveGold; }
    bool IfArmorAmount() const { return Type == CardType::ArmorAmount; }
    bool IfForEachAttackItemDamage() const { return Type == CardType::ForEachAttackItemDamage; }
};

struct CardsCategoryChanceInfo {
    CardCategoryType CardType{};
    float Chance = 0;

    // Overwrites the chance, so the unrounded value is gone afterwards.
    void RoundChance() { Chance = RoundHalfEven(Chance, 1); }
};
