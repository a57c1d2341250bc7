/*
 * Strikes with chain lightning and, as an ultimate, grows a damaging field frame by frame in a
 * coroutine. The field gets its damage once, on the first frame, from the level the hero has then.
 */
#include "battle/heroes/zeus.h"

#include "battle/shots/lightning.h"
#include "core/audio/sounds.h"
#include "platform/render/particles.h"
#include "platform/timing/clock.h"

void Zeus::OnFirstFrame() {
    Ranged::OnFirstFrame();
    _zeusUltimate->Initialize(UltimateDamage());
}

void Zeus::Attack() {
    Sounds::Play(SoundTypes::Zeus, VolumeLevels::Medium);
    IDamageableEnemy* target = NearestInRange();
    if (target == nullptr) return;
    Launch(_projectileTemplate).Get<ZeusProjectile>().Initialize(*target, Damage(), _myLevel);
    FinishAttack("Attack_2");
}

void Zeus::FireUltimate(IDamageableEnemy* /*enemy*/) {
    Sounds::Play(SoundTypes::ZeusUlt, VolumeLevels::Loud);
    _ultParticle->Play();
    Start(GrowField());
}

Sequence Zeus::GrowField() {
    float scale = 0.1F;
    _ultCollider->SetActive(true);
    // At a speed of 4 the field grows from 0.1 to 8 in about two seconds.
    while (scale <= LargestFieldScale) {
        co_await NextFrame{};
        _ultCollider->SetScale(scale);
        scale += Clock::FrameTime() * _ultColliderSpeed;
    }
    // The next field is activated a frame before its scale is first set, so a large scale left
    // here would strike at full size at once.
    _ultCollider->SetScale(RestingFieldScale);
    _ultCollider->SetActive(false);
}
