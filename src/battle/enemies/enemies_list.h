#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class IDamageableEnemy;
class SceneObject;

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
    /// Tells the list that an attacker has taken or let go of `enemy`, so that queries need not ask it.
    static void UpdateHeld(const IDamageableEnemy& enemy);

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
    /// A target with its "held" flag, kept here so that a query need not ask each enemy for it, and
    /// the object whose position is the enemy's, which a query reads without a call through the enemy.
    struct Target {
        Ref<IDamageableEnemy> enemy;
        Ref<SceneObject> transform;
        bool held = false;
    };
    using Targets = std::vector<Target>;
    /// One query's sort key for each target, by its place in `_enemyList`.
    using Keys = std::vector<std::uint32_t>;

    static std::optional<std::size_t> FindTarget(const IDamageableEnemy& enemy);
    static const Keys& Rank(Vec2 point);
    static bool Precedes(std::size_t first, std::size_t second);
    static void SettleOrder();

    /// The order of the last materialised sort. The queries since then are kept as their keys, and the
    /// order that they left is that of the newest keys, ties broken by the older ones and then by place.
    static inline Targets _enemyList;
    static inline std::vector<Keys> _pendingKeys;
    static inline std::size_t _pendingCount = 0;
    static inline List _justCreatedEnemiesList;
    static inline List _announcedList;
};
