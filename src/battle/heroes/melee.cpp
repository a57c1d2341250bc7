/*
 * Lands one blow at the hit moment: the swing is heard even with nobody in range, but damage,
 * effects and the timer's restart need a target.
 */
#include "battle/heroes/melee.h"

#include "battle/enemies/damageable_enemy.h"
#include "core/audio/sounds.h"
#include "platform/render/particles.h"

void Melee::Attack() {
    Sounds::Play(SoundTypes::Swing, VolumeLevels::Medium);
    IDamageableEnemy* target = NearestInRange();
    if (target == nullptr) return;

    target->GetDamage(Damage());
    AtLevel(_hitParticleTemplate).CloneAt(target->Position()).SetActive(true);
    AtLevel(_attackParticles)->Play();
    FinishAttack(AnyKeeperTrigger());
}
