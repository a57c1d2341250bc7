#include "battle/enemies/enemies_list.h"

#include "battle/enemies/damageable_enemy.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>

namespace {

void EraseFirst(std::vector<Ref<IDamageableEnemy>>& list, const IDamageableEnemy* enemy) {
    const auto found = std::ranges::find(list, enemy, &Ref<IDamageableEnemy>::Get);
    if (found != list.end()) list.erase(found);
}

/// Packs all that orders a target in one query into one integer. The bits of a distance order like the
/// distance, and leave the sign bit free for "held".
std::uint32_t SortKey(bool held, float distance) {
    return std::uint32_t{held} << 31U | std::bit_cast<std::uint32_t>(distance);
}

float DistanceOf(std::uint32_t key) { return std::bit_cast<float>(key & ~(1U << 31U)); }

/// A radix sort of the upper halves, so that a crowd costs in proportion to its size. It is stable, and
/// the keys arrive in the order of their lower halves.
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
    _pendingCount = 0;
}

void EnemiesList::Announce(Ref<IDamageableEnemy> enemy) { _announcedList.push_back(enemy); }

void EnemiesList::AddJustCreatedEnemy(Ref<IDamageableEnemy> enemy) {
    EraseFirst(_announcedList, enemy.Get());
    _justCreatedEnemiesList.push_back(enemy);
}

void EnemiesList::Add(Ref<IDamageableEnemy> enemy) {
    SettleOrder();
    _enemyList.push_back(
        {.enemy = enemy, .transform = enemy->GetTransform(), .held = enemy->IsTargeted(nullptr)});
}

void EnemiesList::Remove(const IDamageableEnemy& enemy) {
    SettleOrder();
    for (List* list : {&_announcedList, &_justCreatedEnemiesList}) EraseFirst(*list, &enemy);
    if (const auto place = FindTarget(enemy))
        _enemyList.erase(_enemyList.begin() + static_cast<std::ptrdiff_t>(*place));
}

void EnemiesList::UpdateHeld(const IDamageableEnemy& enemy) {
    if (const auto place = FindTarget(enemy)) _enemyList[*place].held = enemy.IsTargeted(nullptr);
}

std::optional<std::size_t> EnemiesList::FindTarget(const IDamageableEnemy& enemy) {
    const auto found =
        std::ranges::find(_enemyList, &enemy, [](const Target& target) { return target.enemy.Get(); });
    if (found == _enemyList.end()) return std::nullopt;
    return static_cast<std::size_t>(found - _enemyList.begin());
}

int EnemiesList::EnemyCount() { return static_cast<int>(_enemyList.size()); }

bool EnemiesList::AnyEnemy() { return !_enemyList.empty(); }

bool EnemiesList::IsAnyJustCreatedEnemy() {
    return !_justCreatedEnemiesList.empty() || !_announcedList.empty();
}

int EnemiesList::CountOfJustCreatedEnemies() { return static_cast<int>(_justCreatedEnemiesList.size()); }

// Each query sorts the targets, but only in effect: its keys are kept, and the sort is carried out once
// for many queries, since every hero asks every frame. A query itself needs only its targets in range in
// that order, and finds them with the keys.

std::vector<IDamageableEnemy*> EnemiesList::GetEnemiesFromPoint(Vec2 point, float distance, int number) {
    const Keys& keys = Rank(point);
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < keys.size(); ++place)
        if (!(DistanceOf(keys[place]) > distance)) places.push_back(place);

    if (number > 0 && number < std::ssize(places)) {
        std::partial_sort(places.begin(), places.begin() + number, places.end(), Precedes);
        places.resize(static_cast<std::size_t>(number));
    } else {
        std::ranges::sort(places, Precedes);
    }
    std::vector<IDamageableEnemy*> found;
    found.reserve(places.size());
    for (const std::size_t place : places) found.push_back(_enemyList[place].enemy.Get());
    return found;
}

IDamageableEnemy* EnemiesList::FirstFromPoint(Vec2 point, float distance) {
    const Keys& keys = Rank(point);
    // These keys are the newest, and so decide but for a tie, which the older queries break.
    const auto precedes = [&](std::size_t place, std::size_t other) {
        return keys[place] != keys[other] ? keys[place] < keys[other] : Precedes(place, other);
    };
    std::optional<std::size_t> first;
    for (std::size_t place = 0; place < keys.size(); ++place)
        if (DistanceOf(keys[place]) <= distance && (!first || precedes(place, *first))) first = place;
    return first ? _enemyList[*first].enemy.Get() : nullptr;
}

const EnemiesList::Keys& EnemiesList::Rank(Vec2 point) {
    // Older keys are only read to break ties, so a few dozen queries are worth keeping.
    constexpr std::size_t MostPending = 32;
    if (_pendingCount == MostPending) SettleOrder();
    if (_pendingKeys.size() == _pendingCount) _pendingKeys.emplace_back();
    Keys& keys = _pendingKeys[_pendingCount++];
    keys.clear();
    // As `GetDistanceFrom` measures it.
    for (const Target& target : _enemyList)
        keys.push_back(SortKey(target.held, glm::distance(point, target.transform->Position())));
    return keys;
}

/// Whether the target at `first` comes before the one at `second` in the order of the latest query.
bool EnemiesList::Precedes(std::size_t first, std::size_t second) {
    for (std::size_t query = _pendingCount; query-- > 0;) {
        const Keys& keys = _pendingKeys[query];
        if (keys[first] != keys[second]) return keys[first] < keys[second];
    }
    return first < second;
}

/// Carries out the sorts of the queries since the last time.
void EnemiesList::SettleOrder() {
    if (_pendingCount == 0) return;
    static std::vector<std::uint64_t> keys;
    static Targets sorted;

    const Keys& newest = _pendingKeys[_pendingCount - 1];
    keys.clear();
    for (std::size_t place = 0; place < newest.size(); ++place)
        keys.push_back(std::uint64_t{newest[place]} << 32U | place);
    if (!std::ranges::is_sorted(keys)) SortKeys(keys);

    // Equal newest keys are rare (split-offs made at one spot), and the older queries order them.
    const auto placeOf = [](std::uint64_t key) { return static_cast<std::uint32_t>(key); };
    const auto newestOf = [](std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32U); };
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end =
            std::find_if(run, keys.end(), [&](std::uint64_t key) { return newestOf(key) != newestOf(*run); });
        if (end - run > 1)
            std::sort(run, end,
                      [&](std::uint64_t a, std::uint64_t b) { return Precedes(placeOf(a), placeOf(b)); });
        run = end;
    }

    sorted.clear();
    for (const std::uint64_t key : keys) sorted.push_back(_enemyList[placeOf(key)]);
    _enemyList.swap(sorted);
    _pendingCount = 0;
}
