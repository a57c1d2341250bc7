/*
 * Checks the values of the battle tables once they are read. Each public check starts from a
 * `Place` named after the file and extends it by field and index on the way down, so that a failed
 * requirement can say where the value stands. Requirements on the size of a list come before the
 * code that relies on it.
 */
#include "balance/battle_tables.h"
#include "balance/place.h"
#include "core/data/silver_coin_data.h"

#include <algorithm>

namespace {

/// How many levels the main menu offers.
constexpr std::size_t SelectableLevels = 5;
/// The reward pool at its smallest, before Zeus and the Sniper join it.
constexpr int FewestRewardKinds = 9;

// Passes each item along with its own indexed place, so `check` can name fields relative to the
// item. An empty list passes, and where that is not allowed the caller has to require otherwise.
template <class Item, class Check>
void CheckEach(const Place& place, const std::vector<Item>& items, Check check) {
    for (std::size_t i = 0; i < items.size(); ++i) check(place[i], items[i]);
}

// A span is a lower and an upper bound. Equal bounds pass, so {2, 2} is a fixed value, while {3,
// 2} fails at index 1. The second bound needs no check against zero, as it is at least the first.
void CheckSpan(const Place& place, Vec2 span) {
    place[0].RequireAtLeast(span.x, 0);
    place[1].RequireAtLeast(span.y, span.x);
}

void CheckGroup(const Place& place, const EnemySpawnInfo& group) {
    place["SpawnRate"].RequireAtLeast(group.SpawnRate, 0);
    // No field is ever emptier than empty: the wave would wait for ever.
    place["MinEnemyAmount"].RequireAtLeast(group.MinEnemyAmount, 0);
    CheckEach(place["EnemyInfos"], group.EnemyInfos,
              [](const Place& at, const auto& troop) { at["Amount"].RequireAtLeast(troop.Amount, 0); });
}

void CheckWave(const Place& place, const WaveInfo& wave) {
    place["WaveScalingFactor"].RequireAtLeast(wave.WaveScalingFactor, 0);
    place["WaveGoldAmount"].RequireAtLeast(wave.WaveGoldAmount, 0);
    CheckEach(place["SpawnInfos"], wave.SpawnInfos, CheckGroup);
}

void CheckLevel(const Place& place, const LevelInfo& level) {
    place["BaseHealth"].RequireAbove(level.BaseHealth, 0);
    place["LevelDificulty"].RequireAbove(level.LevelDificulty, 0);
    // `CheckLevels` later reads the first wave of the first level without looking, and relies on
    // this.
    place["WaveInfos"].Require(!level.WaveInfos.empty(), "must hold at least one wave");
    CheckEach(place["WaveInfos"], level.WaveInfos, CheckWave);
}

void CheckEnemy(const Place& place, const EnemyStatsInfo& enemy) {
    // An enemy without health cannot be hit, and one without speed never comes within reach.
    place["Health"].RequireAbove(enemy.Health, 0);
    place["MoveSpeed"].RequireAbove(enemy.MoveSpeed, 0);
    place["XP_Amount"].RequireAtLeast(enemy.XP_Amount, 0);
    place["Damage"].RequireAtLeast(enemy.Damage, 0);
    place["AttackDistance"].RequireAtLeast(enemy.AttackDistance, 0);
    place["KnockbackForce"].RequireAtLeast(enemy.KnockbackForce, 0);
}

// More values than levels are accepted, but the extra ones must not be negative either.
void CheckPerLevel(const Place& place, const std::vector<float>& values) {
    place.Require(values.size() >= MaxCatLevel, "must hold a value for each of the four levels");
    CheckEach(place, values, [](const Place& at, float value) { at.RequireAtLeast(value, 0); });
}

// Tells for which kinds `AttackSpeed` is used as an interval that must be above zero. For the
// three named here a zero passes.
bool Attacks(ItemType kind) {
    return kind != ItemType::Lucky && kind != ItemType::Monashka && kind != ItemType::Shield;
}

// The ult's values are checked for each entry, the per-level lists only for the kinds in
// `CatKinds`. An entry of another kind may thus leave those lists empty.
void CheckCat(const Place& place, const SquadDataController::CatsStatsData& cat) {
    place["ultDmgMult"].RequireAtLeast(cat.Stats.ultDmgMult, 0);
    CheckSpan(place["ultCoolDwn"], cat.Stats.ultCoolDwn);
    // The import may list other members of `ItemType`, which never take the field.
    if (std::ranges::count(CatKinds(), cat.Type) == 0) return;

    CheckPerLevel(place["Damage"], cat.Stats.Damage);
    CheckPerLevel(place["AttackSpeed"], cat.Stats.AttackSpeed);
    CheckPerLevel(place["Range"], cat.Stats.Range);
    if (Attacks(cat.Type))
        CheckEach(place["AttackSpeed"], cat.Stats.AttackSpeed,
                  [](const Place& at, float interval) { at.RequireAbove(interval, 0); });
}

void CheckMode(const Place& place, const DifficultyModes& mode) {
    place["Amount"].RequireAtLeast(mode.Amount, 0);
    place["Speed"].RequireAbove(mode.Speed, 0);
    place["Health"].RequireAbove(mode.Health, 0);
    CheckSpan(place["Range"], mode.Range);
}

// With 5 cards to deal, kinds of {0, 3} fail at the first bound, which must then be at least 1.
// With 0 cards the same pair passes. The second bound is held to the first from below, and its
// upper limit is one higher, 10 against 9.
void CheckCardReward(const Place& kindsPlace, Vec2i kinds, const Place& cardsPlace, int cards) {
    cardsPlace.RequireAtLeast(cards, 0);
    // The cards are dealt among the kinds drawn, so there has to be one.
    kindsPlace[0].RequireWithin(kinds.x, cards > 0 ? 1 : 0, FewestRewardKinds);
    kindsPlace[1].RequireWithin(kinds.y, kinds.x, FewestRewardKinds + 1);
}

}  // namespace

void CheckLevels(const std::vector<LevelInfo>& levels) {
    const Place file{LevelsFile};
    // This comes first because the price check at the end indexes level 0 and its wave 0, which
    // exist only if this and `CheckLevel` have passed.
    file.Require(!levels.empty(), "must hold at least one level");
    CheckEach(file, levels, CheckLevel);
    // The guided battle goes on only after a paid reroll.
    file[0]["WaveInfos"][0]["WaveGoldAmount"].RequireAtLeast(levels[0].WaveInfos[0].WaveGoldAmount,
                                                             SilverCoinData::RerollPrice);
}

void CheckEnemies(const std::vector<EnemyStatsInfo>& enemies) {
    const Place file{EnemiesFile};
    // Kinds that no wave names still appear, by splitting and summoning.
    file.RequireOneOfEach(enemies, MembersOf<EnemyType>());
    CheckEach(file, enemies, CheckEnemy);
}

void CheckCats(const std::vector<SquadDataController::CatsStatsData>& cats) {
    const Place file{CatsFile};
    // Only the kinds in `CatKinds` are asked for here, not all members of `ItemType`, in step with
    // the early return in `CheckCat`.
    file.RequireOneOfEach(cats, CatKinds());
    CheckEach(file, cats, CheckCat);
}

void CheckDifficulty(const DifficultySettings& difficulty) {
    const Place file{DifficultyFile};
    file["DifficultyConditionHPWin"].RequireAtLeast(difficulty.DifficultyConditionHPWin, 0);
    file["Modes"].RequireOneOfEach(difficulty.Modes, MembersOf<LevelDifficultType>());
    CheckEach(file["Modes"], difficulty.Modes, CheckMode);
    file["ForcedByLevel"].Require(difficulty.ForcedByLevel.size() >= SelectableLevels,
                                  "must hold an entry for each of the menu's five levels");
}

void CheckRewards(const LevelRewards& rewards) {
    const Place file{RewardsFile};
    CheckSpan(file["WinGoldAmountMinMax"], rewards.WinGoldAmountMinMax);
    CheckSpan(file["LoseGoldAmountMinMax"], rewards.LoseGoldAmountMinMax);
    // Wins and losses go through the same rule, each with its own pair of kinds and its own number
    // of cards, so one may deal no cards while the other does.
    CheckCardReward(file["ItemsWinMinMaxCount"], rewards.ItemsWinMinMaxCount, file["ItemsWinMaxAmount"],
                    rewards.ItemsWinMaxAmount);
    CheckCardReward(file["ItemsLoseMinMaxCount"], rewards.ItemsLoseMinMaxCount, file["ItemsLoseMaxAmount"],
                    rewards.ItemsLoseMaxAmount);
}
