/*
 * Plays a random weather from the current level's list when the battle starts, then keeps changing
 * it on a timer.
 */
#include "core/effects/wheather_controller.h"

#include "core/data/level_data.h"
#include "core/events_manager.h"
#include "core/records/lookup.h"
#include "platform/base/random.h"
#include "platform/render/particles.h"

namespace {

constexpr auto NextWeather = "StartRandom";
constexpr float SecondsBetweenWeathers = 120;

}  // namespace

void WheatherController::OnCreate() {
    using Entry = decltype(_particles)::value_type;
    _particleMap = IndexBy(_particles, &Entry::Item, &Entry::Item2);
    _calls.Define(NextWeather, [this] { StartRandom(); });
    EventsManager::OnGameStart.Add(this, &WheatherController::StartRandom);
}

void WheatherController::StartRandom() {
    // Looked up on each call, so the pick follows the level stored at that moment.
    const LevelWheathers& kinds = EntryForLevel(_list, LevelData::Level());
    _particleMap.at(Random().Pick(kinds.WheatherList))->Play();
    // Each run books the next one, which keeps the chain going.
    _calls.Schedule(NextWeather, SecondsBetweenWeathers);
}
