#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

#include <limits>
#include <vector>

class IDamageableEnemy;

/// Every live enemy. One is announced when it is made, counted from its first frame, and a target from
/// the moment it comes into view.
class EnemiesList {
public:
    static constexpr int NoLimit = std::numeric_limits<int>::max();

    EnemiesList() = delete;

    static void Initialize();

    static void Announce(Ref<IDamageableEnemy> enemy);
    static void AddJustCreatedEnemy(Ref<IDamageableEnemy> enemy);
    static void Add(Ref<IDamageableEnemy> enemy);
    static void Remove(const IDamageableEnemy& enemy);

    /// These two are about the targets.
    static int EnemyCount();
    static bool AnyEnemy();

    /// Whether any enemy exists at all, even one that still waits for its first frame.
    static bool IsAnyJustCreatedEnemy();
    static int CountOfJustCreatedEnemies();

    /// Up to `number` targets within `distance` (all of them for 0 or less): those that no attacker holds
    /// first, then the nearest, then in the order that the last query left. It is a snapshot, good until the
    /// end of the frame, so killing one of them disturbs no walk over it.
    static std::vector<IDamageableEnemy*> GetEnemiesFromPoint(Vec2 point, float distance, int number);
    /// The first target that the query above would give, or null.
    static IDamageableEnemy* FirstFromPoint(Vec2 point, float distance);

private:
    using List = std::vector<Ref<IDamageableEnemy>>;

    static void SortTargets(Vec2 point);

    static inline List _enemyList;
    static inline List _justCreatedEnemiesList;
    static inline List _announcedList;
};
