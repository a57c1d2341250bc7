#pragma once

#include "core/records/enums.h"
#include "platform/base/event.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

#include <vector>

class Animator;
class IDamageableEnemy;
class Image;
class Particles;
class SquadDataController;
struct ItemDefinition;

enum class HeroState { Idle, Attack, Heal, Shield, Gold };

/// The battle form of one cat on the grid; it lives for one wave. Child 0 of its object is the facing
/// pivot, whose child 0 is the animated model.
class Hero : public Behaviour {
public:
    const ItemDefinition* _itemDefinition = nullptr;
    /// The ultimate's icon: its fill, and the frame around it, which carries an animator and moves into
    /// the HUD.
    Ref<Image> _coolDownIcon;
    Ref<Image> _coolDownIconFade;
    /// The attack's icon, likewise.
    Ref<Image> _itemCD_icon;
    Ref<Image> _itemCD;
    /// The seconds that fill the attack's icon. It follows the measured time between attacks.
    float _itemCDN = 1;
    /// By hero level.
    std::vector<Sprite> _cooldownSprites;
    std::vector<Sprite> _itemCD_Sprites;
    Ref<Particles> _ultimateReadyParticle;
    Ref<SceneObject> _ultimateReadyGlow;

    /// Cues for the model and its effects.
    Event<int> LevelEvent;
    Event<> SupportEvent;
    Event<> UltimateEvent;

    void SetLevel(int level);
    void SetScale(Vec2 scale) { _rotator->SetScale(scale); }
    /// A tap on the ultimate's icon.
    void Use() { ManualUltimate(); }
    ItemType GetItemType() const;
    int Level() const { return _myLevel; }

    void LookAt(Vec2 dir);
    void LookToOutside();
    virtual void UpdateCooldownFillAmount();
    virtual void UpdateItemCDFillAmount();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Whether an automatic ultimate has something to be fired at; `enemy` may stay null.
    virtual bool AnyEnemyInRange(IDamageableEnemy*& enemy) = 0;
    /// The automatic path and the tap. Both answer true when nothing was fired.
    virtual bool Ultimate(IDamageableEnemy* enemy);
    virtual bool ManualUltimate();
    /// The kind's own effect, once the charge is spent. `enemy` is null on a tap.
    virtual void FireUltimate(IDamageableEnemy* /*enemy*/) {}

    static const SquadDataController& _squadDataController();
    float _ultDamageMultiplier() const;

    Vec2 Position() const { return Object().Position(); }
    template <class T> const T& AtLevel(const std::vector<T>& list) const { return ForLevel(list, _myLevel); }
    template <class T> static const T& ForLevel(const std::vector<T>& list, int level) {
        return list.at(static_cast<std::size_t>(level - 1));
    }

    /// What the card level after `level` adds, from a role's update list, whose last entry repeats.
    template <class T> static float UpdateAmount(const std::vector<T>& updates, int level) {
        return static_cast<float>(ForLevel(updates, std::min(level, static_cast<int>(updates.size()))));
    }

    /// What all the kind's card levels add together. It is shown on the screens but plays no part in battle.
    template <class T> float CardBonus(const std::vector<T>& updates) const {
        // The repeats are multiplied out, since a damaged save may hold any card level.
        const int upgrades = CardLevel() - 1;
        const int listed = std::min(upgrades, static_cast<int>(updates.size()));
        float bonus = static_cast<float>(upgrades - listed) * UpdateAmount(updates, CardLevel());
        for (int level = listed; level >= 1; --level) bonus += UpdateAmount(updates, level);
        return bonus;
    }

    Ref<Animator> _animator;
    int _myLevel = 1;
    /// Game time since the last support action, and since the last attack (at card speed).
    float _timer = 0;
    float _attackTimer = 0;

private:
    int CardLevel() const;
    bool HasUltimate() const;
    /// Minimum and maximum seconds.
    Vec2 _ultCooldown() const;
    void RollUltimateCooldown();
    void AnnounceUltimate();
    void ShowUltimateReady(bool ready);
    void SpendUltimate(IDamageableEnemy* enemy);

    Ref<SceneObject> _rotator;
    Ref<Animator> _ultCooldownAnimator;
    float _lookTimer = 0;
    float _ultimateTimer = 0;
    float _ultimateCD = 0;
    /// Set while the ultimate is shown as ready.
    bool _ultCooldownState = false;
};
