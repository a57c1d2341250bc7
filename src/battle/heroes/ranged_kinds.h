#pragma once

#include "battle/heroes/ranged.h"

/// Fires at as many enemies as the cards allow. Its ultimate is one great arrow through them all.
class Archer : public Ranged {
public:
    Template _ultimateTemplate;

    void Attack() override;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;
};

/// Its ultimate throws a dagger that knocks back at each of the three nearest enemies.
class DaggerHero : public Ranged {
public:
    Template _ultimateTemplate;

    void Attack() override;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;
};

/// Its ultimate is two rings of missiles.
class ShurikenHero : public Ranged {
public:
    Template _ultimateTemplate;

    void Attack() override;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;

private:
    void ThrowRing(int count) const;
};

/// Its ultimate is a second of fast, heavy shots.
class Sniper : public Ranged {
public:
    Ref<Particles> _muzzlePartilce;
    Template _ultimateTemplate;

    bool IsUltimate = false;

    void Attack() override;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;
};

/// Charges an ultimate like the others, but has none to fire: its icon stays ready.
class WizardHero : public Ranged {
public:
    Template _ultimateTemplate;

    void Attack() override;

protected:
    bool Ultimate(IDamageableEnemy* /*enemy*/) override { return true; }
    bool ManualUltimate() override { return true; }
};
