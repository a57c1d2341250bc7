#pragma once

#include "battle/enemies/enemy.h"

class Bat : public Enemy {};
class MiniSpider : public Enemy {};
class Orc : public Enemy {};
class Skeleton : public Enemy {};
class Spider : public Enemy {};

/// An enemy that attacks with a shot at the base.
class ShootingEnemy : public Enemy {
public:
    Template _projectileTemplate;
    Ref<SceneObject> _attackPoint;

    void Attack() override;
};

class OldGoblin : public ShootingEnemy {};
class Plant : public ShootingEnemy {};
