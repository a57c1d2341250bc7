#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Animator;
class Particles;

/// Flies gold from a chest or a gift to the gold counter, and credits each coin as it lands.
class CoinSpawner : public Behaviour {
public:
    Template _coinTemplate;
    Ref<SceneObject> _coinPoint;
    /// The parent of the coins.
    Ref<SceneObject> _canvas;
    /// The counter's animator, with a state "Get".
    Ref<Animator> _coinAnimator;
    Ref<Particles> _p1;
    Ref<Particles> _p2;

    /// `pos` is a point on the screen.
    void StartAnimation(Vec2 pos, int amount);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LaunchCoin(Vec2 from, int index, int worth);
    void Credit(int gold);

    int _goldInFlight = 0;
};
