#pragma once

#include "battle/heroes/hero.h"

#include <string_view>

/// What `Melee` and `Ranged` share: facing the nearest enemy in range, and an attack animation whose
/// speed sets the pace of the hits.
class Attacker : public Hero {
public:
    /// By card level.
    std::vector<float> _updateDamageList;

    /// The hit moment of the attack animation.
    virtual void Attack() = 0;
    /// Of one hit in battle.
    float Damage() const;

    // The values that the screens show.
    float GetDamage(int level) const;
    float GetInitialDamage() const { return GetDamage(1); }
    float GetUpdateDamage(int level) const { return UpdateAmount(_updateDamageList, level); }
    float GetInitialAttaclSpeed() const;
    float GetInitialRange() const;

protected:
    static constexpr float LongestAttackInterval = 4;

    void OnFirstFrame() override;
    void OnFrame() override;
    bool AnyEnemyInRange(IDamageableEnemy*& enemy) override;

    IDamageableEnemy* NearestInRange() const;
    std::vector<IDamageableEnemy*> TargetsInRange(int number) const;
    float UltimateDamage() const;
    /// From `start` to the aim point of `enemy`, or else of the nearest target, or else anywhere.
    Vec2 UltimateDirection(Vec2 start, const IDamageableEnemy* enemy) const;

    /// Restarts the attack's icon and has the keeper join in. A gap of `longestInterval` or more was a
    /// wait for enemies, and is not taken for the hero's pace.
    void FinishAttack(std::string_view keeperTrigger, float longestInterval = LongestAttackInterval);
    static std::string_view AnyKeeperTrigger();
    void ApplyAttackSpeed();

    float _animationSpeed = 1;

private:
    // By hero level. The attack speed is the seconds between two attacks.
    const std::vector<float>& _damage() const;
    const std::vector<float>& _attackSpeed() const;
    const std::vector<float>& _range() const;

    void EnterState(HeroState state);

    HeroState _state = HeroState::Idle;
};
