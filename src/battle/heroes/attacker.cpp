/*
 * Keeps a hero turned toward the nearest enemy in range and moves its animator between idle and
 * attack. The blows are not timed by a counter: the level's attack interval becomes an animator
 * speed, the subclass's Attack() runs at the animation's hit moment, and FinishAttack() then
 * measures the gap since the last blow for the icon. Damage, interval and range are looked up by
 * item type in the squad data on every call, so nothing is cached here.
 */
#include "battle/heroes/attacker.h"

#include "balance/squad_data_controller.h"
#include "battle/enemies/damageable_enemy.h"
#include "battle/enemies/enemies_list.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/m_utils.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"

const std::vector<float>& Attacker::_damage() const {
    return _squadDataController().GetCatDamage(GetItemType());
}

const std::vector<float>& Attacker::_attackSpeed() const {
    return _squadDataController().GetCatAttackSpeed(GetItemType());
}

const std::vector<float>& Attacker::_range() const {
    return _squadDataController().GetCatRange(GetItemType());
}

float Attacker::Damage() const { return AtLevel(_damage()) * CardsBonusResult::AllDamage; }

float Attacker::UltimateDamage() const { return Damage() * _ultDamageMultiplier(); }

float Attacker::GetDamage(int level) const {
    return ForLevel(_damage(), level) + CardBonus(_updateDamageList);
}

float Attacker::GetInitialAttaclSpeed() const { return ForLevel(_attackSpeed(), 1); }

float Attacker::GetInitialRange() const { return ForLevel(_range(), 1); }

void Attacker::OnFirstFrame() {
    Hero::OnFirstFrame();
    ApplyAttackSpeed();
    // The animator keeps the speed it was last given, so the game's time factor must be written
    // again whenever the game pauses or resumes.
    EventsManager::OnGameResume.Add(this, &Attacker::ApplyAttackSpeed);
    EventsManager::OnGamePause.Add(this, &Attacker::ApplyAttackSpeed);
}

void Attacker::OnFrame() {
    Hero::OnFrame();
    UpdateCooldownFillAmount();
    UpdateItemCDFillAmount();

    if (const IDamageableEnemy* enemy = NearestInRange()) {
        // The vector runs from the enemy to the hero: an enemy on the left gives a positive x, and
        // so a positive scale on the pivot.
        LookAt(Position() - enemy->Position());
        EnterState(HeroState::Attack);
    } else {
        LookToOutside();
        EnterState(HeroState::Idle);
    }
}

void Attacker::EnterState(HeroState state) {
    // OnFrame() asks for a state every frame, but a trigger may be set only on a change, or it
    // would keep restarting the animation.
    if (_state == state) return;
    _state = state;
    _animator->SetTrigger(state == HeroState::Attack ? "Attack" : "Idle");
    if (state == HeroState::Idle) Instances::Instance->_PlayerAnimation->SetTrigger("Idle");
}

void Attacker::ApplyAttackSpeed() {
    const float interval = AtLevel(_attackSpeed());
    // With an interval of 0.5 seconds, a card speed of 1.2 and the other factors at 1, the
    // animator gets 1 / 0.5 * 1.2 = 2.4.
    _animator->SetFloat("AttackSpeed",
                        1 / interval * CardsBonusResult::AttackSpeed * TimeManager::Time() * _animationSpeed);
}

bool Attacker::AnyEnemyInRange(IDamageableEnemy*& enemy) {
    enemy = NearestInRange();
    return enemy != nullptr;
}

IDamageableEnemy* Attacker::NearestInRange() const {
    return EnemiesList::FirstFromPoint(Position(), AtLevel(_range()));
}

std::vector<IDamageableEnemy*> Attacker::TargetsInRange(int number) const {
    return EnemiesList::GetEnemiesFromPoint(Position(), AtLevel(_range()), number);
}

Vec2 Attacker::UltimateDirection(Vec2 start, const IDamageableEnemy* enemy) const {
    if (enemy == nullptr) enemy = NearestInRange();
    // The result is not a unit vector: toward an enemy it is as long as the distance.
    return enemy != nullptr ? enemy->CenerPoint() - start : M_Utils::RandomDirVector2D();
}

void Attacker::FinishAttack(std::string_view keeperTrigger, float longestInterval) {
    // With the default limit, a gap of 1.2 makes the next icon fill in 1.2 seconds, while a gap of
    // 9 keeps the earlier length. The timer restarts in both cases.
    if (_attackTimer < longestInterval) _itemCDN = _attackTimer;
    _attackTimer = 0;
    Instances::Instance->_PlayerAnimation->SetTrigger(keeperTrigger);
}

std::string_view Attacker::AnyKeeperTrigger() { return Random().Int(0, 2) == 0 ? "Attack_1" : "Attack_3"; }
