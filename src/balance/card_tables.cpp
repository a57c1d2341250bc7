/*
 * Reads the card file and checks that its cards can be offered and have an effect in battle.
 * Amounts and Factors drive both halves: ReadCard uses them to find the number that belongs to a
 * card type, and CheckBonus takes the allowed range from the same entries, so a type added to a
 * table is both read and checked. ReadCards enforces only names and kinds of values; ranges and
 * counts are left to CheckCards, which has to run afterwards.
 */
#include "balance/card_tables.h"

#include "balance/field.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// All three cards of an offer can fall in one category, and none is offered twice.
constexpr int FewestInCategory = 3;

/// The one number of a card type, and the open range in which it does the player good.
template <class Number> struct Bonus {
    CardType type;
    const char* name;
    // A member pointer, so that card.*value reaches a different field for each entry.
    Number CardInfo::*value;
    double above;
    double below = std::numeric_limits<double>::infinity();
};

constexpr std::array Amounts{
    Bonus<int>{CardType::Gold, "GoldAmount", &CardInfo::GoldAmount, 0},
    Bonus<int>{CardType::EachWaveGold, "EachWaveGold", &CardInfo::EachWaveGold, 0},
    Bonus<int>{CardType::ArcherMultishot, "ArcherMultishot", &CardInfo::ArcherMultishot, 0},
};

// AllDamage and the others with a single bound must be above 1, whereas MonsterMoveSpeed must lie
// between 0 and 1: 0.8 passes and 1.2 is refused.
constexpr std::array Factors{
    Bonus<float>{CardType::AttakSpeed, "AttackSpeed", &CardInfo::AttackSpeed, 1},
    Bonus<float>{CardType::AllDamage, "AllDamage", &CardInfo::AllDamage, 1},
    Bonus<float>{CardType::MaxHP, "MaxHP", &CardInfo::MaxHP, 1},
    Bonus<float>{CardType::ArmorAmount, "ArmorAmount", &CardInfo::ArmorAmount, 1},
    Bonus<float>{CardType::MonsterMoveSpeed, "MonsterMoveSpeed", &CardInfo::MonsterMoveSpeed, 0, 1},
};

CardsCategoryChanceInfo ReadChance(const Field& field) {
    CardsCategoryChanceInfo chance{field["CardType"].Member<CardCategoryType>(), field["Chance"].Number()};
    // CheckCards therefore tests the chance as RoundChance leaves it.
    chance.RoundChance();
    return chance;
}

CardInfo ReadCard(const Field& field) {
    CardInfo card{.Category = field["Category"].Member<CardCategoryType>(),
                  .Type = field["Type"].Member<CardType>()};
    // Only the number that belongs to the type is looked up, and it is then required; numbers for
    // other types in the same record are ignored. A type in neither table keeps the defaults and
    // is left to CheckCard.
    for (const auto& bonus : Amounts)
        if (bonus.type == card.Type) card.*bonus.value = field[bonus.name].Integer();
    for (const auto& bonus : Factors)
        if (bonus.type == card.Type) card.*bonus.value = field[bonus.name].Number();
    return card;
}

/// False when the card is of none of these types.
bool CheckBonus(const Place& place, const CardInfo& card, const auto& bonuses) {
    for (const auto& bonus : bonuses) {
        if (bonus.type != card.Type) continue;
        const double value = card.*bonus.value;
        place[bonus.name].RequireAbove(value, bonus.above);
        place[bonus.name].Require(value < bonus.below, fmt::format("must be below {}", bonus.below));
        return true;
    }
    return false;
}

void CheckCard(const Place& place, const CardInfo& card) {
    // RandomlyLevelUpOneItem has no number, so it passes without a table entry.
    const bool hasEffect = card.Type == CardType::RandomlyLevelUpOneItem ||
                           CheckBonus(place, card, Amounts) || CheckBonus(place, card, Factors);
    place["Type"].Require(hasEffect, fmt::format("is {}, which has no effect in battle", NameOf(card.Type)));
}

}  // namespace

CardSettings ReadCards(const Field& file) {
    return {file["Chances"].List(ReadChance), file["Cards"].List(ReadCard)};
}

void CheckCards(const CardSettings& cards) {
    const Place file{CardsFile};
    // Going through the categories rather than the records also finds a category that has no
    // record at all.
    for (const CardCategoryType category : MembersOf<CardCategoryType>()) {
        const auto name = NameOf(category);
        const auto chances = std::ranges::count(cards.Chances, category, &CardsCategoryChanceInfo::CardType);
        file["Chances"].Require(chances <= 1, fmt::format("lists {} twice", name));
        file["Chances"].Require(chances == 1 || category == CardCategoryType::C,
                                fmt::format("has no record for {}", name));
        file["Cards"].Require(
            std::ranges::count(cards.Cards, category, &CardInfo::Category) >= FewestInCategory,
            fmt::format("must hold at least three cards of category {}", name));
    }
    for (std::size_t i = 0; i < cards.Chances.size(); ++i)
        file["Chances"][i]["Chance"].RequireWithin(cards.Chances[i].Chance, 0, 100);
    for (std::size_t i = 0; i < cards.Cards.size(); ++i) CheckCard(file["Cards"][i], cards.Cards[i]);
}
