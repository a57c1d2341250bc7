#pragma once

#include "battle/damageable.h"
#include "battle/hit_flash.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/tween.h"

#include <memory>

class Image;
class Particles;
class TextWithUnderlay;

namespace Core::SkillTree {
class SkillTreeStats;
}

/// The defended wall: its health, and the shield that takes hits first.
class Base : public Behaviour, public IDamageable {
public:
    static inline Ref<Base> Instance;

    Ref<Image> _fillbarHP;
    Ref<Image> _fillBarShield;
    /// Tinted by the hit flash.
    HitFlash::Sprites _circleInside;
    Ref<TextWithUnderlay> _textWithUnderlayHealth;
    Ref<TextWithUnderlay> _textWithUnderlayShield;
    Ref<Particles> _reviveParticle;
    Ref<Particles> _reviveParticleHealth;
    Ref<Particles> _healParticle;
    Ref<Particles> _damage;
    std::shared_ptr<const Core::SkillTree::SkillTreeStats> _talentTreeStats;

    float FullHealth = 0;
    /// Falls below 0 on the last hit.
    float Health = 0;
    float ShieldAmount = 0;

    /// The health talents are added on top, also those that are applied or bought only afterwards.
    void SetHealth(float health) override;
    void GetDamage(float value) override;
    void AddHealth(float health, bool IsSounOn);
    void AddShield(float amount);
    void AddMaxHp();
    /// The rewarded heal.
    void Heal50();
    void Revive();
    float GetHealthRatio() const { return Health / FullHealth; }
    void UpdateBarAndText();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CatchUpWithTalents();

    HitFlash _flash{_circleInside, 0.2F, 0.3F};
    Tween _healthFilling;
    Tween _shieldFilling;
    /// How much of `FullHealth` came from talents.
    float _talentHealth = 0;
    /// While above 0 the base takes no damage.
    float _reviveTimer = 0;
    float _healthRecoveryTimer = 0;
};
