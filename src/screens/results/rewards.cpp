/*
 * Decides what a finished battle gives: a pool that grows with the level, and a draw of gold,
 * distinct kinds and further cards from it.
 */
#include "screens/results/rewards.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"

// Level 1 has nine kinds, level 2 adds Zeus for ten, and from level 3 on Sniper makes eleven.
std::vector<ItemType> RewardPool(int level) {
    using enum ItemType;
    std::vector pool{Archer, Axe, Dagger, Lucky, Monashka, Shield, Spear, Shuriken, Wizard};
    if (level > 2) pool.push_back(Sniper);
    if (level > 1) pool.push_back(Zeus);
    return pool;
}

Rewards DrawRewards(const RewardSettings& settings, std::vector<ItemType> pool) {
    Rewards rewards;
    rewards.gold = Random().Int(WholePart(settings.gold.x), WholePart(settings.gold.y));

    const int kinds = Random().Int(settings.kinds.x, settings.kinds.y);
    std::vector<ItemType> drawn;
    for (int i = 0; i < kinds; ++i) {
        const ItemType kind = Random().Pick(pool);
        // Keeps the kinds distinct, so the pool must hold at least as many as are drawn.
        std::erase(pool, kind);
        drawn.push_back(kind);
        rewards.cards[kind] = 1;
    }
    // With 3 kinds and cards at 10, seven more are dealt, and one kind may get several. With cards
    // at 3 or less the loop adds none.
    for (int dealt = kinds; dealt < settings.cards; ++dealt) ++rewards.cards[Random().Pick(drawn)];
    return rewards;
}
