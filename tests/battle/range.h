#pragma once

#include "battle/base/base.h"
#include "support/arena.h"

#include <gmock/gmock.h>

/// An arena with round numbers of its own, so that retuning the game never touches these tests.
class Range : public Arena {
public:
    static constexpr float EnemyHealth = 1000;
    static constexpr float EnemyDamage = 10;
    static constexpr float BaseHealth = 1000;
    /// Of every cat; the damage is per level, and the interval is one second.
    static constexpr float CatDamage = 10;
    static constexpr float CatRange = 3;
    static constexpr float UltimateFactor = 2;
    static constexpr float UltimateCooldown = 2;

    /// `enemySpeed` is in world units a second. By default the enemies stand still as targets.
    explicit Range(float enemySpeed = 0, const std::function<void(Balance&)>& tune = {})
        : Arena({.tune = [&](Balance& tuned) {
              UseRoundNumbers(tuned, enemySpeed);
              if (tune) tune(tuned);
          }}) {}

    /// An enemy that has had its first frame and is in view.
    Ref<Enemy> AddTarget(Vec2 position, EnemyType type = EnemyType::Skeleton, float toughness = 1) {
        Ref<Enemy> enemy = AddEnemy(type, position, toughness);
        Step();
        return enemy;
    }

    /// A level-4 hero whose ultimate has charged while the field was empty.
    Hero& AddChargedHero(ItemType type, Vec2 position = Vec2{0}) {
        Hero& hero = AddHero(type, 4, position);
        RunFor(UltimateCooldown + 0.1F);
        return hero;
    }

    static float WallY() { return Base::Instance->Object().Position().y; }

private:
    static void UseRoundNumbers(Balance& tuned, float enemySpeed) {
        for (EnemyStatsInfo& enemy : tuned.enemies)
            enemy = {enemy.Type, EnemyHealth, 0.01F, enemySpeed * 100, EnemyDamage, 1, 1};
        for (auto& cat : tuned.cats)
            cat.Stats = {UltimateFactor,
                         Vec2{UltimateCooldown},
                         {CatDamage, 2 * CatDamage, 3 * CatDamage, 4 * CatDamage},
                         std::vector<float>(4, 1),
                         std::vector<float>(4, CatRange)};
        for (DifficultyModes& mode : tuned.difficulty.Modes) mode.Amount = mode.Speed = mode.Health = 1;
        for (LevelInfo& level : tuned.levels) level.BaseHealth = static_cast<int>(BaseHealth);
    }
};

inline float Lost(const Ref<Enemy>& enemy) { return enemy->FullHealth - enemy->Health; }

template <class T> std::size_t CountOf() { return Scenes::FindAll<T>().size(); }
