/*
 * Reads and checks the hero tables and looks up the damage updates of one kind. ReadHeroes accepts
 * lists of any length, so CheckHeroes has to run before anything indexes them by cat level or
 * relies on a last entry. Both use the same member names, so a failed check points at the right
 * place in the file.
 */
#include "balance/hero_tables.h"

#include "balance/field.h"

#include <algorithm>
#include <array>

namespace {

// DamageUpdatesOf throws for a kind without a record, so CheckHeroes compares the Damage list with
// these.
constexpr std::array AttackingKinds{ItemType::Archer,   ItemType::Axe,    ItemType::Dagger, ItemType::Spear,
                                    ItemType::Shuriken, ItemType::Wizard, ItemType::Zeus,   ItemType::Sniper};

HeroTables::Support ReadSupport(const Field& field) {
    return {.amounts = field["Amounts"].List(&Field::Number),
            .periods = field["Periods"].List(&Field::Number),
            .updates = field["Updates"].List(&Field::Number)};
}

template <class Number> void CheckByLevel(const Place& place, const std::vector<Number>& list) {
    // Comes before the loop, so a list of the wrong length is reported as a whole.
    place.Require(list.size() == MaxCatLevel, "needs one entry for each of the four levels");
    for (std::size_t i = 0; i < list.size(); ++i) place[i].RequireAbove(list[i], 0);
}

template <class Number> void CheckUpdates(const Place& place, const std::vector<Number>& list) {
    // The last entry repeats, so an empty list would have nothing to give. Zero is allowed: [2, 0]
    // adds 2 once and then nothing more.
    place.Require(!list.empty(), "needs at least one entry");
    for (std::size_t i = 0; i < list.size(); ++i) place[i].RequireAtLeast(list[i], 0);
}

void CheckSupport(const Place& place, const HeroTables::Support& support) {
    CheckByLevel(place["Amounts"], support.amounts);
    CheckByLevel(place["Periods"], support.periods);
    CheckUpdates(place["Updates"], support.updates);
}

}  // namespace

const std::vector<float>& HeroTables::DamageUpdatesOf(ItemType type) const {
    const auto found = std::ranges::find(damageUpdates, type, &DamageUpdates::Type);
    if (found == damageUpdates.end())
        throw std::out_of_range(fmt::format("{} does not attack", NameOf(type)));
    // Refers into damageUpdates, so it is valid only while that list is unchanged.
    return found->updates;
}

HeroTables ReadHeroes(const Field& file) {
    return {.damageUpdates = file["Damage"].List([](const Field& kind) {
                return HeroTables::DamageUpdates{kind["Type"].Member<ItemType>(),
                                                 kind["Updates"].List(&Field::Number)};
            }),
            .heal = ReadSupport(file["Heal"]),
            .shield = ReadSupport(file["Shield"]),
            .gold = {.amounts = file["Gold"]["Amounts"].List(&Field::Integer),
                     .updates = file["Gold"]["Updates"].List(&Field::Integer)}};
}

void CheckHeroes(const HeroTables& tables) {
    const Place file{HeroesFile};
    file["Damage"].RequireOneOfEach(tables.damageUpdates, AttackingKinds);
    for (std::size_t i = 0; i < tables.damageUpdates.size(); ++i)
        CheckUpdates(file["Damage"][i]["Updates"], tables.damageUpdates[i].updates);
    CheckSupport(file["Heal"], tables.heal);
    CheckSupport(file["Shield"], tables.shield);
    // Gold has no periods, so its two lists are checked one by one instead of through
    // CheckSupport.
    CheckByLevel(file["Gold"]["Amounts"], tables.gold.amounts);
    CheckUpdates(file["Gold"]["Updates"], tables.gold.updates);
}
