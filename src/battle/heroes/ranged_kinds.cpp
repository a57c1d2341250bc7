/*
 * Gives the ranged kinds their own attacks and ultimates on top of the shared launching code.
 * Targets are picked at the hit moment, and an attack that finds nobody skips FinishAttack(),
 * which leaves the attack timer running. The archer and the dagger thrower release their ultimates
 * at once, the shuriken thrower schedules its rings with tweens, and the sniper's ultimate fires
 * nothing itself but changes what the next attacks shoot.
 */
#include "battle/heroes/ranged_kinds.h"

#include "battle/shots/missiles.h"
#include "battle/shots/projectile.h"
#include "core/audio/sounds.h"
#include "core/run/cards_bonus_result.h"
#include "platform/render/particles.h"
#include "platform/timing/tween.h"

#include <optional>

namespace {

constexpr int UltimateDaggers = 3;
constexpr int UltimateDaggerEjects = 3;
constexpr int FirstRing = 5;
constexpr int SecondRing = 10;
constexpr float SecondRingDelay = 0.5F;
constexpr float SniperLongestInterval = 3.5F;
constexpr float SniperSpellPace = 4;
constexpr float SniperSpellSeconds = 1;

// The sound follows the item type and not the class; a kind without an entry gets no value, and
// the caller then plays nothing.
std::optional<SoundTypes> CastingSound(ItemType kind) {
    switch (kind) {
        case ItemType::Axe: return SoundTypes::AxeUlt;
        case ItemType::Dagger: return SoundTypes::Dagger;
        case ItemType::Spear: return SoundTypes::SpearUlt;
        case ItemType::Shuriken: return SoundTypes::Shuriken;
        case ItemType::Wizard: return SoundTypes::Wizard;
        case ItemType::Sniper: return SoundTypes::Sniper;
        default: return std::nullopt;
    }
}

}  // namespace

void Archer::Attack() {
    Sounds::Play(SoundTypes::Archer, VolumeLevels::Medium);
    // The card value counts extra arrows: 0 gives one target, and 2 gives up to three. Each arrow
    // carries the full damage.
    const auto targets = TargetsInRange(CardsBonusResult::ArcherMultishot + 1);
    if (targets.empty()) return;
    for (auto* target : targets) Shoot(_projectileTemplate, *target, Damage());
    FinishAttack("Attack_3");
}

void Archer::FireUltimate(IDamageableEnemy* enemy) {
    Sounds::Play(SoundTypes::Archer, VolumeLevels::Loud);
    const Vec2 dir = UltimateDirection(_attackPoint->Position(), enemy);
    Launch(_ultimateTemplate).Get<ArcherUltimate>().Initialize(UltimateDamage(), dir);
}

void DaggerHero::Attack() {
    Ranged::Attack();
    Sounds::Play(SoundTypes::Dagger, VolumeLevels::Medium);
}

void DaggerHero::FireUltimate(IDamageableEnemy* /*enemy*/) {
    Sounds::Play(SoundTypes::DaggerUlt, VolumeLevels::Loud);
    // One dagger flies per enemy found, so two enemies in range get two daggers and not three.
    for (auto* target : TargetsInRange(UltimateDaggers)) {
        Projectile& dagger = Shoot(_ultimateTemplate, *target, UltimateDamage(), true, UltimateDaggerEjects);
        // The handler is tied to the dagger and captures nothing from the hero, so it does not
        // need the hero to be there when the dagger ends.
        dagger.OnDestroyEvent.Add(&dagger,
                                  [] { Sounds::Play(SoundTypes::DaggerUltJump, VolumeLevels::Silent); });
    }
}

void ShurikenHero::Attack() {
    Sounds::Play(SoundTypes::Shuriken, VolumeLevels::Silent);
    IDamageableEnemy* target = NearestInRange();
    if (target == nullptr) return;
    Shoot(_projectileTemplate, *target, Damage(), false, CardsBonusResult::ShurikenEject);
    FinishAttack("Attack_1");
}

void ShurikenHero::FireUltimate(IDamageableEnemy* /*enemy*/) {
    // Both rings are tied to this hero, whose pointer the callbacks use. Their damage is worked
    // out when each ring is thrown.
    Tween::After(*this, 0, [this] { ThrowRing(FirstRing); });
    Tween::After(*this, SecondRingDelay, [this] { ThrowRing(SecondRing); });
}

void ShurikenHero::ThrowRing(int count) const {
    Sounds::Play(SoundTypes::Shuriken, VolumeLevels::Loud);
    for (int i = 0; i < count; ++i) {
        // Spreads the missiles evenly over the circle: a count of 5 gives 0, 72, 144, 216 and 288
        // degrees, and a count of 10 gives steps of 36.
        const Vec2 dir = DirectionAt(360 / static_cast<float>(count) * static_cast<float>(i));
        Launch(_ultimateTemplate).Get<ArcherUltimate>().Initialize(UltimateDamage(), dir);
    }
}

void Sniper::Attack() {
    Sounds::Play(SoundTypes::Sniper, IsUltimate ? VolumeLevels::Loud : VolumeLevels::Medium);
    IDamageableEnemy* target = NearestInRange();
    if (target == nullptr) return;
    // The choice is made anew at each hit moment, so a shot within the spell is heavy even if its
    // animation began before it.
    if (IsUltimate)
        Shoot(_ultimateTemplate, *target, UltimateDamage(), true);
    else
        Shoot(_projectileTemplate, *target, Damage());
    _muzzlePartilce->Play();
    FinishAttack("Attack_3", SniperLongestInterval);
}

void Sniper::FireUltimate(IDamageableEnemy* /*enemy*/) {
    IsUltimate = true;
    // With an interval of 2 seconds and the other factors at 1, the animator's speed rises from
    // 0.5 to 2.
    ChangeAnimationSpeed(SniperSpellPace);
    Tween::After(*this, SniperSpellSeconds, [this] {
        // Pace and flag are put back together; a flag left set would keep the heavy shots coming
        // at the normal pace.
        ChangeAnimationSpeed(1);
        IsUltimate = false;
    });
}

void WizardHero::Attack() {
    Ranged::Attack();
    if (const auto sound = CastingSound(GetItemType())) Sounds::Play(*sound, VolumeLevels::Medium);
}
