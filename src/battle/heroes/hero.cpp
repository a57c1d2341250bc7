/*
 * Runs the timers and the ultimate that heroes share, and shows their progress on two icons.
 * SetLevel() picks the sprites and moves the icons into the HUD; the first frame rolls a cooldown,
 * and OnFrame() then adds game time until the charge is full. A full charge is spent by OnFrame()
 * through Ultimate() in automatic mode, or by a tap through ManualUltimate(). Both paths end in
 * SpendUltimate(), which restarts the charge and calls the subclass's FireUltimate().
 */
#include "battle/heroes/hero.h"

#include "balance/squad_data_controller.h"
#include "battle/base/base.h"
#include "core/data/cats_data.h"
#include "core/data/rewarded_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "grid/item_definition.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/render/particles.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"

namespace {

/// A hero between two enemies turns no more often than this.
constexpr float LookPause = 0.2F;

// A length of zero, such as the ultimate's cooldown before its first roll, reads as full instead
// of dividing by zero.
float Progress(float elapsed, float whole) { return whole > 0 ? elapsed / whole : 1; }

void MoveInto(SceneObject& strip, const Image& icon) {
    icon.Object().SetParent(&strip);
    icon.Object().SetScale(1);
}

}  // namespace

void Hero::OnCreate() {
    _rotator = Object().Child(0);
    _animator = _rotator->Child(0).Get<Animator>();
    _ultCooldownAnimator = _coolDownIconFade->Object().Get<Animator>();
}

void Hero::SetLevel(int level) {
    _myLevel = level;
    _coolDownIconFade->sprite = _coolDownIcon->sprite = AtLevel(_cooldownSprites);

    if (GetItemType() == ItemType::Lucky) {
        _itemCD->Object().SetActive(false);
    } else {
        _itemCD->sprite = _itemCD_icon->sprite = AtLevel(_itemCD_Sprites);
        MoveInto(*Instances::Instance->_itemCDPanel, *_itemCD);
    }

    _coolDownIconFade->Object().SetActive(HasUltimate());
    if (HasUltimate()) MoveInto(*Instances::Instance->_CoolDownPanel, *_coolDownIconFade);
    LevelEvent.Raise(level);
}

void Hero::OnFirstFrame() { RollUltimateCooldown(); }

void Hero::OnFrame() {
    const float elapsed = Clock::FrameTime() * TimeManager::Time();
    _timer += elapsed;
    _lookTimer += elapsed;
    // Card speed drives this timer as it drives the attack animation. At a card speed of 2 the
    // blows come twice as often, but the timer also runs twice as fast, so a 1-second interval
    // still measures 1.
    _attackTimer += elapsed * CardsBonusResult::AttackSpeed;
    if (!HasUltimate()) return;

    _ultimateTimer += elapsed;
    // The timer has no upper limit: a charge without a target stays full, and the search for one
    // is repeated every frame.
    if (_ultimateTimer < _ultimateCD) return;
    if (!_ultCooldownState) AnnounceUltimate();
    IDamageableEnemy* enemy = nullptr;
    if (AnyEnemyInRange(enemy)) Ultimate(enemy);
}

void Hero::OnDestroy() {
    // The frames may have moved to the HUD strips and would then outlive the hero. Each is reached
    // as the parent of its fill.
    for (const auto& fill : {_coolDownIcon, _itemCD_icon})
        if (fill) fill->Object().Parent()->Destroy();
}

ItemType Hero::GetItemType() const { return _itemDefinition->Type; }

int Hero::CardLevel() const { return CatsData::GetItemLevel(GetItemType()); }

void Hero::LookAt(Vec2 dir) {
    if (_lookTimer < LookPause) return;
    _lookTimer = 0;
    const Vec2 scale = _rotator->Scale();
    // Only the sign changes, so the model keeps its size: a scale of -1.2 with a positive dir.x
    // becomes 1.2. A dir.x of zero counts as negative.
    _rotator->SetScale({dir.x > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

void Hero::LookToOutside() {
    // Filling the timer makes LookAt() turn at once. LookAt() then zeroes it, so an enemy that
    // appears next is faced only after the pause.
    _lookTimer = LookPause;
    LookAt(Base::Instance->Object().Position() - Position());
}

void Hero::UpdateCooldownFillAmount() { _coolDownIcon->fill = Progress(_ultimateTimer, _ultimateCD); }

void Hero::UpdateItemCDFillAmount() { _itemCD_icon->fill = Progress(_attackTimer, _itemCDN); }

bool Hero::HasUltimate() const {
    const ItemType kind = GetItemType();
    // The answer depends on the level, which is why SetLevel() shows or hides the ultimate's icon
    // each time it runs.
    return _myLevel == MaxCatLevel && kind != ItemType::Lucky && kind != ItemType::Monashka &&
           kind != ItemType::Shield;
}

const SquadDataController& Hero::_squadDataController() { return *Instances::Instance->_SquadDataController; }

float Hero::_ultDamageMultiplier() const {
    return _squadDataController().GetCatUltDamageMultiplier(GetItemType());
}

Vec2 Hero::_ultCooldown() const { return _squadDataController().GetCatUltimateCooldown(GetItemType()); }

// Each charge gets its own length: limits of 8 and 12 seconds may give 9.3 now and 11 the next
// time.
void Hero::RollUltimateCooldown() { _ultimateCD = Random().Float(_ultCooldown().x, _ultCooldown().y); }

void Hero::AnnounceUltimate() {
    if (!TutorialData::IsFirstTimeUltimateReadyComplete()) {
        TutorialData::SetIsFirstTimeUltimateReadyComplete(true);
        EventsManager::FireOnFirstTimeUltimateReady(_coolDownIcon->Object());
    }
    // Automatic mode sets no ready state, so OnFrame() comes back here on each frame that the
    // charge waits for a target. The tutorial flag, set before its event is fired, keeps that
    // event from repeating.
    if (!RewardedData::IsAutoUltimate) ShowUltimateReady(true);
}

void Hero::ShowUltimateReady(bool ready) {
    _ultCooldownState = ready;
    _ultCooldownAnimator->SetTrigger(ready ? "Ready" : "Preparing");
    _ultimateReadyGlow->SetActive(ready);
    if (ready)
        _ultimateReadyParticle->Play();
    else
        _ultimateReadyParticle->Stop();
}

bool Hero::Ultimate(IDamageableEnemy* enemy) {
    // Outside automatic mode the full charge is left for a tap.
    if (!RewardedData::IsAutoUltimate) return true;
    SpendUltimate(enemy);
    return false;
}

bool Hero::ManualUltimate() {
    // Before its first frame a hero has no cooldown yet, which must not pass for a full charge.
    const bool isCharged = _ultimateTimer > 0 && _ultimateTimer >= _ultimateCD;
    if (RewardedData::IsAutoUltimate || !isCharged) return true;
    SpendUltimate(nullptr);
    return false;
}

void Hero::SpendUltimate(IDamageableEnemy* enemy) {
    // The charge restarts before the effect runs, so FireUltimate() works on a hero that is
    // already recharging.
    RollUltimateCooldown();
    _ultimateTimer = 0;
    EventsManager::FireOnUltimateUse();
    ShowUltimateReady(false);
    UltimateEvent.Raise();
    FireUltimate(enemy);
}
