/*
 * Runs the lightning that leaps from enemy to enemy, and the field that hurts on entry. The chain
 * is a coroutine that strikes, waits, and looks near the last point for an enemy not yet struck.
 * It destroys the bolt when there is none or the count runs out.
 */
#include "battle/shots/lightning.h"

#include "battle/enemies/damageable_enemy.h"
#include "battle/enemies/enemies_list.h"
#include "battle/shots/missiles.h"
#include "platform/render/line.h"

#include <algorithm>

namespace {

constexpr int ChainLength = 3;
constexpr float JumpSeconds = 0.3F;
constexpr float JumpRange = 1.25F;

}  // namespace

void ZeusProjectile::Initialize(IDamageableEnemy& enemy, float damage, int level) {
    Start(Chain(&enemy, damage, static_cast<std::size_t>(level - 1)));
}

Sequence ZeusProjectile::Chain(IDamageableEnemy* target, float damage, std::size_t levelIndex) {
    Line& arc = *_listOfArc.at(levelIndex);
    arc.Object().SetActive(true);

    Vec2 aim1 = Object().Position();
    for (int chainCount = ChainLength; target != nullptr;) {
        const Vec2 aim2 = target->CenerPoint();
        _visitedList.emplace_back(target->GetTransform());
        target->GetDamage(damage);
        arc.points = {aim1, aim2};
        for (const Vec2& end : arc.points) _listOfHitTemplate.at(levelIndex).CloneAt(end).SetActive(true);

        // Only the point `aim2` is used after the wait, so the target may die in the meantime.
        co_await Seconds{JumpSeconds};
        aim1 = aim2;
        // The count allows strikes at 3, 2 and 1, and the third brings it to 0.
        target = --chainCount > 0 ? UnvisitedNear(aim1) : nullptr;
    }
    Object().Destroy();
}

// Takes the first unvisited enemy in the list's order, which need not be the nearest.
IDamageableEnemy* ZeusProjectile::UnvisitedNear(Vec2 point) const {
    for (auto* enemy : EnemiesList::GetEnemiesFromPoint(point, JumpRange, EnemiesList::NoLimit))
        if (std::ranges::count(_visitedList, &enemy->GetTransform(), &Ref<SceneObject>::Get) == 0)
            return enemy;
    return nullptr;
}

void ZeusUltimate::OnContact(const Contact& contact) {
    if (IDamageableEnemy* enemy = EnemyEntering(contact)) enemy->GetDamage(m_damage);
}
