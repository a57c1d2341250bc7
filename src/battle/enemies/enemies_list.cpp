#include "battle/enemies/enemies_list.h"

#include "battle/enemies/damageable_enemy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>

namespace {

void EraseFirst(std::vector<Ref<IDamageableEnemy>>& list, const IDamageableEnemy* enemy) {
    const auto found = std::ranges::find(list, enemy, &Ref<IDamageableEnemy>::Get);
    if (found != list.end()) list.erase(found);
}

/// Packs all that orders a target into one integer, so that sorting never calls back into an enemy. The
/// bits of a distance order like the distance, and leave the sign bit free for "held".
std::uint64_t SortKey(const IDamageableEnemy& enemy, Vec2 point, std::size_t previousPlace) {
    const std::uint64_t held = enemy.IsTargeted(nullptr) ? 1 : 0;
    const std::uint64_t distance = std::bit_cast<std::uint32_t>(enemy.GetDistanceFrom(point));
    return held << 63U | distance << 32U | previousPlace;
}

/// A radix sort, so that a crowd costs in proportion to its size. It is stable, and the keys arrive in
/// the order of their lower halves, so only the upper ones need sorting.
void SortKeys(std::vector<std::uint64_t>& keys) {
    static std::vector<std::uint64_t> dealt;
    dealt.resize(keys.size());
    for (const unsigned shift : {32U, 40U, 48U, 56U}) {
        const auto digitOf = [shift](std::uint64_t key) { return static_cast<std::uint8_t>(key >> shift); };
        std::array<std::uint32_t, 256> next{};
        for (const std::uint64_t key : keys) ++next[digitOf(key)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0U);
        for (const std::uint64_t key : keys) dealt[next[digitOf(key)]++] = key;
        keys.swap(dealt);
    }
}

}  // namespace

void EnemiesList::Initialize() {
    _enemyList.clear();
    _justCreatedEnemiesList.clear();
    _announcedList.clear();
}

void EnemiesList::Announce(Ref<IDamageableEnemy> enemy) { _announcedList.push_back(enemy); }

void EnemiesList::AddJustCreatedEnemy(Ref<IDamageableEnemy> enemy) {
    EraseFirst(_announcedList, enemy.Get());
    _justCreatedEnemiesList.push_back(enemy);
}

void EnemiesList::Add(Ref<IDamageableEnemy> enemy) { _enemyList.push_back(enemy); }

void EnemiesList::Remove(const IDamageableEnemy& enemy) {
    for (List* list : {&_announcedList, &_justCreatedEnemiesList, &_enemyList}) EraseFirst(*list, &enemy);
}

int EnemiesList::EnemyCount() { return static_cast<int>(_enemyList.size()); }

bool EnemiesList::AnyEnemy() { return !_enemyList.empty(); }

bool EnemiesList::IsAnyJustCreatedEnemy() {
    return !_justCreatedEnemiesList.empty() || !_announcedList.empty();
}

int EnemiesList::CountOfJustCreatedEnemies() { return static_cast<int>(_justCreatedEnemiesList.size()); }

std::vector<IDamageableEnemy*> EnemiesList::GetEnemiesFromPoint(Vec2 point, float distance, int number) {
    SortTargets(point);
    std::vector<IDamageableEnemy*> found;
    for (const auto& enemy : _enemyList) {
        if (enemy->GetDistanceFrom(point) > distance) continue;
        found.push_back(enemy.Get());
        if (std::ssize(found) == number) break;
    }
    return found;
}

IDamageableEnemy* EnemiesList::FirstFromPoint(Vec2 point, float distance) {
    SortTargets(point);
    const auto found = std::ranges::find_if(
        _enemyList, [&](const auto& enemy) { return enemy->GetDistanceFrom(point) <= distance; });
    return found == _enemyList.end() ? nullptr : found->Get();
}

void EnemiesList::SortTargets(Vec2 point) {
    // Every hero asks every frame, so the working space is kept.
    static std::vector<std::uint64_t> keys;
    static List sorted;

    keys.clear();
    for (const auto& enemy : _enemyList) keys.push_back(SortKey(*enemy, point, keys.size()));
    if (std::ranges::is_sorted(keys)) return;

    SortKeys(keys);
    sorted.clear();
    for (const std::uint64_t key : keys) sorted.push_back(_enemyList[static_cast<std::uint32_t>(key)]);
    _enemyList.swap(sorted);
}
