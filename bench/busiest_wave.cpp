/*
 * Finds the wave with the most enemies among all shipped levels and sets up a game that fights it
 * alone. The options pick the wave and rewrite the balance before play, and the starter then fills
 * the grid with a fixed squad and taps for battle. The starter expects a game that was made from
 * those options, since it does not choose the wave itself.
 */
#include "busiest_wave.h"

#include "readings.h"
#include "support/grid_play.h"

#include <algorithm>

namespace {

int EnemiesIn(const WaveInfo& wave) {
    int count = 0;
    for (const EnemySpawnInfo& group : wave.SpawnInfos)
        for (const EnemyTypeAndAmountInfo& troop : group.EnemyInfos) count += troop.Amount;
    return count;
}

}  // namespace

GameOptions BusiestWaveOptions() {
    const auto& levels = ShippedBalance().levels;
    // Returns an iterator into the level's own list, so the level has to be taken by reference. On
    // a tie the earliest wave wins.
    const auto busiestOf = [](const LevelInfo& level) {
        return std::ranges::max_element(level.WaveInfos, {}, EnemiesIn);
    };
    const auto level =
        std::ranges::max_element(levels, {}, [&](const LevelInfo& l) { return EnemiesIn(*busiestOf(l)); });
    const auto chapter = level - levels.begin();

    // Fought as a first wave, so its enemies are given the health that they would have grown by then.
    WaveInfo wave = *busiestOf(*level);
    // The factor grows by half for each wave that came before: the first keeps (0 + 2) / 2 = 1,
    // and the fifth gets (4 + 2) / 2 = 3.
    wave.WaveScalingFactor *= static_cast<float>(busiestOf(*level) - level->WaveInfos.begin() + 2) / 2;
    // `tune` captures by copy because it is called after this function has returned, when
    // references to `wave` and `chapter` would dangle.
    return {.saved = VeteranSave(static_cast<int>(chapter) + 1),
            .screen = {WindowWidth, WindowHeight},
            .tune = [=](Balance& balance) {
                balance.levels[chapter].WaveInfos = {wave};
                balance.levels[chapter].BaseHealth = 1'000'000;
                for (EnemyStatsInfo& enemy : balance.enemies) enemy.XP_Amount = 0;
            }};
}

void StartBusiestWave(TestGame& game) {
    using enum ItemType;
    GridPlay::OpenGrid(game);
    GridPlay::PutOnGrid(game, {{Wizard, 3},
                               {Zeus, 3},
                               {Axe, 3},
                               {Archer, 4},
                               {Sniper, 2},
                               {Dagger, 4},
                               {Shuriken, 3},
                               {Spear, 2},
                               {Shield, 2},
                               {Monashka, 2}});
    GridPlay::TapBattle(game);
}
