/*
 * Reads the offer chances from their file and checks them in a separate pass. ReadOffers builds
 * the records; CheckOffers then walks them with a Place that follows the same member names, so a
 * breach is reported under its field.
 */
#include "balance/offer_chances.h"

#include "balance/field.h"

#include <algorithm>

namespace {

/// The table's bag holds ten entries for each unit of chance.
constexpr double HighestCategoryChance = 100;

ItemCategoryChanceInfo ReadCategory(const Field& field) {
    return {field["Type"].Member<ItemCategoryType>(), field["Chance"].Number(),
            field["SpawnIfNotSpawnedXTimes"].Integer()};
}

ItemSpawnChanceInfo ReadSpecial(const Field& field) {
    return {field["Type"].Member<ItemsSpawnType>(), field["Chance"].Number()};
}

void CheckCategories(const Place& place, const std::vector<ItemCategoryChanceInfo>& categories) {
    // A new member of the enum makes existing files fail until they list a record for it.
    place.RequireOneOfEach(categories, MembersOf<ItemCategoryType>());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        place[i]["Chance"].RequireWithin(categories[i].Chance, 0, HighestCategoryChance);
        place[i]["SpawnIfNotSpawnedXTimes"].RequireAtLeast(categories[i].SpawnIfNotSpawnedXTimes, 0);
    }
    // Single chances may be 0, but not all: 0, 0 and 5 pass, while 0, 0 and 0 leave nothing to
    // pick.
    place.Require(std::ranges::any_of(categories, [](const auto& category) { return category.Chance > 0; }),
                  "needs a category with a chance above 0");
}

// Unlike the categories, the specials may all have a chance of 0.
void CheckSpecials(const Place& place, const std::vector<ItemSpawnChanceInfo>& specials) {
    place.RequireOneOfEach(specials, MembersOf<ItemsSpawnType>());
    for (std::size_t i = 0; i < specials.size(); ++i)
        place[i]["Chance"].RequireWithin(specials[i].Chance, 0, 100);
}

}  // namespace

OfferChances ReadOffers(const Field& file) {
    return {.categories = file["Categories"].List(ReadCategory),
            .beforeWave = file["BeforeWave"].List(ReadSpecial),
            .reroll = file["Reroll"].List(ReadSpecial)};
}

// The first breach throws, so one run reports one problem.
void CheckOffers(const OfferChances& offers) {
    const Place file{OffersFile};
    CheckCategories(file["Categories"], offers.categories);
    CheckSpecials(file["BeforeWave"], offers.beforeWave);
    CheckSpecials(file["Reroll"], offers.reroll);
}
