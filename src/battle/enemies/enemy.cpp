/*
 * Carries one enemy from creation to removal. It is announced when made, takes its statistics on
 * its first frame, and joins the targets once it comes into view; hits before that are ignored.
 * Each fixed step freezes it, walks it towards the base's line or holds it in the attack state,
 * and a knockback works by tweening the speed that the walk reads. Death and a revive both end in
 * `Leave`.
 */
#include "battle/enemies/enemy.h"

#include "balance/enemy_stats_controller.h"
#include "balance/level_difficulty_controller.h"
#include "battle/base/base.h"
#include "battle/enemies/enemies_list.h"
#include "battle/enemies/summon_spawner.h"
#include "core/audio/sounds.h"
#include "core/effects/particle_manager.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/m_utils.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_view.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"
#include "screens/adaptation/screen_manager.h"
#include "screens/hud/damage_text_ui.h"

namespace {

/// The statistics give speeds in hundredths of a world unit a second.
constexpr float SpeedUnits = 100;
constexpr float BerserkBelow = 0.5F;
constexpr float BerserkPace = 2;
constexpr float BerserkOnsetAnimation = 1.5F;
constexpr float KnockbackPace = -15;
constexpr float KnockbackSeconds = 0.3F;
constexpr float UltimateKnockbackForce = 1.5F;
constexpr float BarFadeSeconds = 0.2F;
constexpr float DeathEffectHeight = 0.1F;

}  // namespace

void Enemy::OnCreate() {
    _rb = Object().Get<Body>();
    _rotator = Object().Child(0);
    _animator = _rotator->Child(0).Get<Animator>();
    _healthBarIMG->color.a = 0;
    _healthBarBg->color.a = 0;
    SetAnimationSpeed(1);

    // Not left to the first frame: until then the wave must not end, and a revive must not miss this enemy.
    EnemiesList::Announce(this);
    EventsManager::OnRevive.Add(this, &Enemy::DestroyOnRevive);
}

void Enemy::OnFirstFrame() {
    const EnemyStatsInfo& stats = Instances::Instance->_EnemyStatsController->GetEnemyStatsInfo(_myType);
    SetHealth(stats.Health);
    _damage = stats.Damage;
    // A statistic of 50 becomes 0.5 units a second. Knockbacks leave the saved copy alone, so one
    // that starts during another still computes from the walking speed.
    _moveSpeed = _moveSpeedSaved = stats.MoveSpeed / SpeedUnits;
    _attackDistance = stats.AttackDistance;
    _xpAmount = stats.XP_Amount;
    _knockBackForce = stats.KnockbackForce;

    EventsManager::OnGamePause.Add(this, [this] { SetAnimationSpeed(0); });
    EventsManager::OnGameResume.Add(this, [this] { SetAnimationSpeed(IsBerserk ? BerserkPace : 1); });
    ParticleManager::Play(ParticleType::EnemySpawn, Position());
    EnemiesList::AddJustCreatedEnemy(this);
    ShowSideOfBase();
}

void Enemy::OnFixedStep() {
    if (TimeManager::Time() == 0) {
        SetAnimationSpeed(0);
        _rb->SetVelocity(Vec2{0});
    } else if (M_Utils::IsCloseToBase(*_centerPoint, _attackDistance)) {
        _rb->SetVelocity(Vec2{0});
        EnterState(EnemyState::Attack);
    } else {
        EnterState(EnemyState::Move);
        Move();
    }
}

// The targets' list must never hold a target that has gone. An enemy that dies has left already; this is
// for one that goes with its scene.
void Enemy::OnDestroy() { EnemiesList::Remove(*this); }

void Enemy::OnVisible() {
    // `EnemiesList::Add` does not look for duplicates, so the flag keeps this enemy to one entry.
    // One already being destroyed must not return to the list that `Leave` took it from.
    if (_isVisable || Object().IsBeingDestroyed()) return;
    EnemiesList::Add(this);
    _isVisable = true;
}

// Called on every fixed step while game time runs, so the trigger is set only on a change. The
// state starts as `Move`, so the first walk sets none.
void Enemy::EnterState(EnemyState state) {
    if (_state == state) return;
    _state = state;
    _animator->SetTrigger(state == EnemyState::Move ? "Move" : "Attack");
}

void Enemy::Move() {
    // The berserk pace doubles a recoil too, since it also multiplies a negative `_moveSpeed`.
    const float step = Instances::Instance->_LevelDifficultyController->SpeedMultipler() * Clock::FixedStep *
                       _moveSpeed * TimeManager::Time() * CardsBonusResult::MonsterMoveSpeed *
                       (IsBerserk ? BerserkPace : 1);
    const Vec2 from = Position();
    _rb->MoveTo(StepTowards(from, {from.x, Base::Instance->Object().Position().y}, step));
    // It would face right only on a walk to the right, and the walk is straight down.
    _rotator->SetScale({-1, 1});
    ShowSideOfBase();
}

void Enemy::ShowSideOfBase() const {
    if (!IsTopDown) return;
    const bool isBelowBase = Base::Instance->Object().Position().y >= Position().y;
    for (const auto& sprite : {_top1, _top2, _top3}) sprite->SetEnabled(isBelowBase);
    for (const auto& sprite : {_down1, _down2, _down3}) sprite->SetEnabled(!isBelowBase);
}

void Enemy::SetAnimationSpeed(float factor) const { _animator->SetFloat("Time", _animationSpeed * factor); }

void Enemy::Attack() { Base::Instance->GetDamage(_damage); }

void Enemy::SetHealth(float health) {
    // With a base of 100, wave 3, scaling 0.1, difficulty 2 and a multiplier of 1 this gives 100 *
    // 1.3 * 2 = 260. The spawner's values must be in place first: a difficulty left at 0 gives no
    // health.
    Health = FullHealth = health * (1 + _waveNumber * _waveScalingFactor) * _levelDifficulty *
                          Instances::Instance->_LevelDifficultyController->HealthMultipler();
}

void Enemy::GetDamage(float value) {
    if (!_isVisable || Object().IsBeingDestroyed()) return;
    if (Health == FullHealth) {
        Tween::Fade(*_healthBarBg, 1, BarFadeSeconds);
        Tween::Fade(*_healthBarIMG, 1, BarFadeSeconds);
    }
    if (Health <= 0) return;
    // Tests the health before this hit: with 100 in full, a blow from 60 to 40 changes nothing
    // yet, and the next one turns the enemy berserk.
    if (_berserk && !IsBerserk && HealthRatio() < BerserkBelow) ActivateBerserk();

    _flash.Play();
    Sounds::Play(SoundTypes::EnemyGetDamage, VolumeLevels::Silent);
    Health -= value;
    _healthBarIMG->fill = HealthRatio();
    ShowDamageNumber(value);
    HitEvent.Raise();
    if (Health <= 0) Die();
}

void Enemy::ShowDamageNumber(float value) const {
    SceneObject& number = _damageTextTemplate.CloneAt(_healthBarIMG->Object().Position());
    number.SetScale(number.Scale() * ScreenManager::Instance->_particleScale);
    number.Get<DamageTextUI>().Initialize(value);
}

void Enemy::ActivateBerserk() {
    IsBerserk = true;
    SetAnimationSpeed(BerserkOnsetAnimation);
}

void Enemy::UltimateKnockback() { KnockBack(UltimateKnockbackForce); }

void Enemy::KnockBack(float force) {
    // With a saved speed of 0.5 and both forces at 1, the speed jumps to -7.5 and climbs back to
    // 0.5.
    const float recoil = _moveSpeedSaved * KnockbackPace * _knockBackForce * force;
    Tween::Value(*this, recoil, _moveSpeedSaved, KnockbackSeconds, [this](float speed) {
        _moveSpeed = speed;
        // The fixed step does not move an enemy that stands at the wall.
        if (_state == EnemyState::Attack) Move();
    });
}

bool Enemy::IsTargeted(const IDamageableEnemy* enemy) const {
    // With a count of 1, passing this enemy gives false, as that one hold is left out, while null
    // or another enemy gives true.
    return _targetedCount - (enemy == this ? 1 : 0) > 0;
}

void Enemy::Targeted() {
    // The count changes first because `UpdateHeld` reads it back through `IsTargeted`.
    ++_targetedCount;
    EnemiesList::UpdateHeld(*this);
}

void Enemy::UnTarget() {
    --_targetedCount;
    EnemiesList::UpdateHeld(*this);
}

void Enemy::Die() {
    if (!IsSummoned) XpManager::Add(_xpAmount);
    ParticleManager::Play(ParticleType::EnemyDeath, Position() + Vec2{0, DeathEffectHeight});
    // Offspring take over the parent's difficulty and wave values, and are spawned while the
    // parent is still listed.
    for (int i = 0; i < _divideCount; ++i)
        Instances::Instance->_LevelManager->SpawnEnemy(_divideType, OffspringPosition(Position()),
                                                       _levelDifficulty, _waveScalingFactor, _waveNumber,
                                                       true);
    Leave();
}

void Enemy::DestroyOnRevive() { Leave(); }

// The enemy is off the lists before `DeathEvent`, so a listener that looks for a new target cannot
// be given this one. `OnDestroy` may call `Remove` again, which passes over an enemy it does not
// find.
void Enemy::Leave() {
    EventsManager::OnRevive.Remove(this, &Enemy::DestroyOnRevive);
    _flash.Stop();
    EnemiesList::Remove(*this);
    DeathEvent.Raise();
    Object().Destroy();
}
