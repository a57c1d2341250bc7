#pragma once

#include "battle/enemies/enemy.h"
#include "battle/heroes/hero.h"
#include "support/test_game.h"

#include <span>

/// The real game in a running wave that has no squad and no spawner: units are put on the field by hand.
class Arena : public TestGame {
public:
    explicit Arena(const GameOptions& options = {});

    static Hero& AddHero(ItemType type, int level, Vec2 position);
    /// In the formation for that many.
    static std::vector<Ref<Hero>> AddSquad(std::span<const HeroInfo> squad);
    /// Made this frame, with its plain statistics times `toughness`.
    static Ref<Enemy> AddEnemy(EnemyType type, Vec2 position, float toughness = 1);
};
