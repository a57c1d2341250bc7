#pragma once

#include "battle/enemies/damageable_enemy.h"
#include "battle/hit_flash.h"
#include "core/records/enums.h"
#include "platform/scene/template.h"

class Animator;
class Body;
class Image;

enum class EnemyState { Move, Attack };

/// Walks straight at the wall and hits it. Child 0 of its object is the facing pivot, whose child 0 is the
/// animated model; child 1 is the aim point.
class Enemy : public Behaviour, public IDamageableEnemy {
public:
    EnemyType _myType{};
    Ref<Image> _healthBarIMG;
    Ref<Image> _healthBarBg;
    /// The point whose distance to the base's line ends the approach.
    Ref<SceneObject> _centerPoint;
    /// How many enemies of `_divideType` appear when this one dies.
    int _divideCount = 0;
    EnemyType _divideType{};
    /// Shows the top sprites while it is below the base's line and the down sprites while above it.
    bool IsTopDown = false;
    Ref<SpriteView> _top1, _top2, _top3;
    Ref<SpriteView> _down1, _down2, _down3;
    HitFlash::Sprites _visualSpriteRendererList;
    Template _damageTextTemplate;
    float _animationSpeed = 1;
    /// May go berserk below half health.
    bool _berserk = false;

    /// Set by the spawner before the first frame.
    float _waveScalingFactor = 0;
    float _levelDifficulty = 0;
    float _waveNumber = 0;

    float Health = 0;
    float FullHealth = 0;
    bool IsBerserk = false;
    /// Split off or summoned, and so worth no experience.
    bool IsSummoned = false;

    Event<> HitEvent;
    /// Raised on death and on removal by a revive.
    Event<> DeathEvent;

    Vec2 Position() const override { return Object().Position(); }
    SceneObject& GetTransform() const override { return Object(); }
    void UltimateKnockback() override;
    bool IsTargeted(const IDamageableEnemy* enemy) const override;
    void Targeted() override;
    void UnTarget() override;
    void OnDestroyMe(Tracked& owner, Action action) override { DeathEvent.Add(&owner, std::move(action)); }
    void RemoveLisenerOnDestroyMe(const Tracked& owner) { DeathEvent.RemoveAllOf(&owner); }
    bool IsVisable() const override { return _isVisable; }
    void SetHealth(float health) override;
    void GetDamage(float value) override;

    /// The hit moment of the attack animation.
    virtual void Attack();
    void KnockBack(float force);
    void ActivateBerserk();
    void OnVisible() override;

    void Summoned() { IsSummoned = true; }
    void SetLevelDifficulty(float value) { _levelDifficulty = value; }
    void SetWaveScalingFactor(float value) { _waveScalingFactor = value; }
    void SetWaveNumber(float value) { _waveNumber = value; }
    float HealthRatio() const { return Health / FullHealth; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    float _damage = 0;

private:
    void EnterState(EnemyState state);
    void Move();
    void ShowSideOfBase() const;
    void SetAnimationSpeed(float factor) const;
    void ShowDamageNumber(float value) const;
    void Die();
    void DestroyOnRevive();
    void Leave();

    Ref<SceneObject> _rotator;
    Ref<Animator> _animator;
    Ref<Body> _rb;
    HitFlash _flash{_visualSpriteRendererList, 0.1F, 0.1F};
    EnemyState _state = EnemyState::Move;
    float _attackDistance = 0;
    /// Negative during a knockback, which ends at `_moveSpeedSaved`.
    float _moveSpeed = 0;
    float _moveSpeedSaved = 0;
    float _xpAmount = 0;
    float _knockBackForce = 0;
    int _targetedCount = 0;
    bool _isVisable = false;
};
