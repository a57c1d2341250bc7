/*
 * Splits an amount of gold into ten flying coins and pays each share when its coin reaches the
 * counter. Gold still in the air is kept in one sum, so a spawner destroyed early pays out what
 * has not landed yet.
 */
#include "core/effects/coin_spawner.h"

#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "core/m_utils.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/render/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"

namespace {

constexpr int CoinCount = 10;
constexpr float GreetingDelay = 0.7F;

}  // namespace

void CoinSpawner::OnCreate() { EventsManager::OnSpawnCointAnimation.Add(this, &CoinSpawner::StartAnimation); }

void CoinSpawner::OnDestroy() {
    // The chest is already stored as opened, so coins that never land are still owed.
    if (_goldInFlight != 0) Credit(_goldInFlight);
}

void CoinSpawner::StartAnimation(Vec2 pos, int amount) {
    // An amount of 50 gives ten coins worth 5 each.
    for (int i = 0; i < CoinCount; ++i) LaunchCoin(pos, i, amount / CoinCount);

    Tween::After(*this, GreetingDelay, [this] {
        _coinAnimator->SetTrigger("Get");
        _p1->Play();
        _p2->Play();
    }).OnEngineTime();
}

void CoinSpawner::LaunchCoin(Vec2 from, int index, int worth) {
    const auto turn = static_cast<float>(index);
    const Vec2 direction = M_Utils::RandomDirVector2D();
    SceneObject& coin = _coinTemplate.CloneAt(from, &*_canvas);
    _goldInFlight += worth;

    Tween::Scale(coin, 0.5F, 0.3F);
    // The last coin scatters for 0.27 s and leaves for the counter at 0.78 s, so its two moves do
    // not overlap.
    Tween::Move(coin, from + direction * Random().Float(10, 100), turn * 0.03F);
    Tween::Move(coin, _coinPoint->Position(), 0.3F)
        .Delay(0.6F + turn * 0.02F)
        .OwnedBy(*this)
        .OnComplete([this, &coin, worth] {
            Credit(worth);
            coin.Destroy();
        });
}

void CoinSpawner::Credit(int gold) {
    _goldInFlight -= gold;
    MoneyData::Add(static_cast<float>(gold));
}
