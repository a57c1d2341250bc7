#include "battle/base/base.h"

#include "core/audio/sounds.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "platform/base/numbers.h"
#include "platform/render/particles.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"
#include "screens/adaptation/text_with_underlay.h"
#include "skill_tree/skill_tree_stats.h"

#include <algorithm>
#include <string>

namespace {

constexpr float RecoveryPeriod = 1;
constexpr float ReviveGraceSeconds = 3;
constexpr float HealGraceSeconds = 2;
/// The rewarded heal is larger at or below this share of the health.
constexpr float DireRatio = 0.35F;
constexpr float DireHealShare = 0.7F;
constexpr float HealShare = 0.5F;
constexpr float BarSeconds = 0.2F;

/// The bar's last fill is ended by its handle: a wall under a crowd's blows would otherwise search every
/// tween on each blow.
void Show(TextWithUnderlay& number, float amount, Image& bar, Tween& filling, float fill) {
    number.SetText(std::to_string(std::max(WholePart(amount), 0)));
    filling.Kill();
    filling = Tween::Fill(bar, fill, BarSeconds);
}

}  // namespace

void Base::OnCreate() {
    Instance = this;
    EventsManager::OnRevive.Add(this, &Base::Revive);
    EventsManager::OnGameStart.Add(this, &Base::CatchUpWithTalents);
    EventsManager::OnWaveStart.Add(this, [this] {
        ShieldAmount = 0;
        UpdateBarAndText();
    });
}

void Base::OnFrame() {
    CatchUpWithTalents();

    const float elapsed = Clock::FrameTime() * TimeManager::Time();
    _healthRecoveryTimer += elapsed;
    if (_healthRecoveryTimer >= RecoveryPeriod) {
        _healthRecoveryTimer = 0;
        AddHealth(_talentTreeStats->HpRecovery, false);
    }
    if (_reviveTimer > 0) _reviveTimer -= elapsed;
}

// The level is chosen some frames before the tree has applied its talents, and more may be bought after.
void Base::CatchUpWithTalents() {
    const float gained = _talentTreeStats->MaxHp - _talentHealth;
    if (gained == 0) return;
    _talentHealth = _talentTreeStats->MaxHp;
    FullHealth += gained;
    Health += gained;
    UpdateBarAndText();
}

void Base::SetHealth(float health) {
    _talentHealth = _talentTreeStats->MaxHp;
    Health = FullHealth = health * Instances::Instance->_LevelManager->GetBaseHpM() + _talentHealth;
    UpdateBarAndText();
}

void Base::GetDamage(float value) {
    if (Health <= 0) return;
    _damage->Play();
    Sounds::Play(SoundTypes::BaseGetDamage, VolumeLevels::Medium);
    _flash.Play();

    if (_reviveTimer <= 0) {
        const float damage = value * Instances::Instance->_LevelManager->GetEnemyDmgM();
        const float absorbed = std::min(ShieldAmount, damage);
        ShieldAmount -= absorbed;
        Health -= damage - absorbed;
    }
    UpdateBarAndText();
    if (Health <= 0) EventsManager::FireOnBaseDestroyed();
}

void Base::AddHealth(float health, bool IsSounOn) {
    // Only a revive raises a fallen base, or it could fall a second time behind the offer of one.
    if (Health <= 0) return;
    if (IsSounOn && Health != FullHealth) {
        _healParticle->Play();
        Sounds::Play(SoundTypes::Heal, VolumeLevels::Silent);
    }
    Health = std::min(Health + health, FullHealth);
    UpdateBarAndText();
}

void Base::AddShield(float amount) {
    ShieldAmount += amount;
    UpdateBarAndText();
}

void Base::AddMaxHp() {
    FullHealth *= CardsBonusResult::MaxHp;
    Health *= CardsBonusResult::MaxHp;
    UpdateBarAndText();
}

void Base::Heal50() {
    AddHealth(FullHealth * (GetHealthRatio() <= DireRatio ? DireHealShare : HealShare), true);
    _reviveTimer = HealGraceSeconds;
}

void Base::Revive() {
    _reviveParticleHealth->Play();
    _reviveParticle->Play();
    _reviveTimer = ReviveGraceSeconds;
    Health = FullHealth;
    UpdateBarAndText();
}

void Base::UpdateBarAndText() {
    if (FullHealth <= 0) return;  // No level has been chosen yet.
    Show(*_textWithUnderlayHealth, Health, *_fillbarHP, _healthFilling, GetHealthRatio());
    Show(*_textWithUnderlayShield, ShieldAmount, *_fillBarShield, _shieldFilling,
         RoundHalfEven(ShieldAmount / FullHealth, 3));
}
