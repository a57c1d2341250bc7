/*
 * Brings a game into its first wave and places heroes and enemies in it directly, through the
 * squad creator and the level manager held by Instances.
 */
#include "support/arena.h"

#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "grid/squad_creator.h"

Arena::Arena(const GameOptions& options) : TestGame(options) {
    EventsManager::FireOnGameStart();
    Step();
    EventsManager::FireOnWaveStart(1);
    RunFor(0.6F);
}

Hero& Arena::AddHero(ItemType type, int level, Vec2 position) {
    auto& hero = Instances::Instance->_SquadCreator->GetHeroTemplate(type).CloneAt(position).Get<Hero>();
    hero.SetLevel(level);
    return hero;
}

std::vector<Ref<Hero>> Arena::AddSquad(std::span<const HeroInfo> squad) {
    // Formations are stored by size, so a squad of 3 uses index 2; the squad must not be empty.
    const auto& places =
        Instances::Instance->_SquadCreator->_positions->Child(static_cast<int>(squad.size()) - 1).Children();
    std::vector<Ref<Hero>> heroes;
    for (const HeroInfo& cat : squad)
        heroes.emplace_back(AddHero(cat.Type, cat.Level, places.at(heroes.size())->Position()));
    return heroes;
}

Ref<Enemy> Arena::AddEnemy(EnemyType type, Vec2 position, float toughness) {
    Instances::Instance->_LevelManager->SpawnEnemy(type, position, toughness, 0, 0, false);
    // The new enemy is taken to be the last root object, so this must directly follow the spawn.
    return Scenes::Roots().back()->Get<Enemy>();
}
