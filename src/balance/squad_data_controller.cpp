/*
 * Indexes the cat statistics by kind for lookup and refills them from the import. Ultimate values
 * fall back to defaults for a kind without an entry, where the other getters throw.
 */
#include "balance/squad_data_controller.h"

#include "balance/import/converter_sheet_data.h"
#include "core/records/lookup.h"
#include "platform/scene/scenes.h"

namespace {

constexpr float DefaultUltimateMultiplier = 1;
constexpr float DefaultUltimateCooldown = 10;

}  // namespace

void SquadDataController::OnCreate() {
    if (Scenes::IsPlaying()) _catStatsMap = IndexByType(_listofCatData);
}

float SquadDataController::GetCatUltDamageMultiplier(ItemType type) const {
    return _catStatsMap.contains(type) ? StatsOf(type).ultDmgMult : DefaultUltimateMultiplier;
}

Vec2 SquadDataController::GetCatUltimateCooldown(ItemType type) const {
    // One value fills both ends: 10 to 10 seconds.
    return _catStatsMap.contains(type) ? StatsOf(type).ultCoolDwn : Vec2{DefaultUltimateCooldown};
}

void SquadDataController::HandleOnSync() {
    ConverterSheetData::Instance->InitializeCatStats([this](const ConverterSheetData::CatTable& cats) {
        _listofCatData.clear();
        for (const auto& [kind, stats] : cats) _listofCatData.push_back({kind, stats});
        // Indexed last, because push_back may move the entries the map points to.
        _catStatsMap = IndexByType(_listofCatData);
    });
}
