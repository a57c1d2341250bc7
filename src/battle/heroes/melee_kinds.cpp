/*
 * Supplies two melee ultimates: the axe strikes everything near the hero at once, while the spear
 * launches a missile that carries the damage away with it.
 */
#include "battle/heroes/melee_kinds.h"

#include "battle/enemies/damageable_enemy.h"
#include "battle/enemies/enemies_list.h"
#include "battle/shots/missiles.h"
#include "core/audio/sounds.h"
#include "platform/render/particles.h"

void AxeHero::FireUltimate(IDamageableEnemy* /*enemy*/) {
    Sounds::Play(SoundTypes::AxeUlt, VolumeLevels::Loud);
    _ultParticle->Play();
    // The fixed radius replaces the hero level's own range here.
    for (auto* target : EnemiesList::GetEnemiesFromPoint(Position(), UltimateRadius, EnemiesList::NoLimit)) {
        target->GetDamage(UltimateDamage());
        target->UltimateKnockback();
    }
}

void SpearHero::FireUltimate(IDamageableEnemy* enemy) {
    constexpr float ThrowHeight = 0.3F;

    Sounds::Play(SoundTypes::SpearUlt, VolumeLevels::Loud);
    const Vec2 start = Position() + Vec2{0, ThrowHeight};
    // The direction is measured from the raised start, so the flight line still passes through the
    // aim point.
    const Vec2 dir = UltimateDirection(start, enemy);
    _ultimateTemplate.CloneAt(start).Get<Spearultimate>().Initialize(UltimateDamage(), dir);
}
