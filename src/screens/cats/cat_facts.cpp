/*
 * Turns a hero's components into labelled lines of text and writes them to the screen. The role is
 * read from the component found: attacker, then shield, then healer, and otherwise gold. One
 * function builds the lines for a card level and another for a merge level; statistics the role
 * lacks are left empty, and ShowLines hides their texts.
 */
#include "screens/cats/cat_facts.h"

#include "battle/heroes/attacker.h"
#include "battle/heroes/gold.h"
#include "battle/heroes/healer.h"
#include "battle/heroes/shield.h"
#include "core/data/cats_data.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <cmath>

namespace CatFacts {
namespace {

constexpr float GrowthPerMerge = 1.1F;
// Speeds are given in seconds, so a factor below 1 means faster.
constexpr float IntervalPerMerge = 0.9F;

// The colour tag is left open, so the gain has to stay last in its line.
std::string WithGain(float value, float gain) {
    return NumberText(value) + " + <color=#3eb300>" + NumberText(gain);
}

std::string AfterMerges(float value, float factorPerMerge, int mergeLevel) {
    // Level 1 leaves the value as it is, as the exponent is 0. At level 3 a range of 10 grows to
    // 10 x 1.21 = 12.1, and a speed of 2 seconds drops to 2 x 0.81 = 1.62.
    return NumberText(value * std::pow(factorPerMerge, static_cast<float>(mergeLevel - 1)), 2);
}

void ShowLine(const std::string& line, Text& text) {
    text.text = line;
    text.Object().SetActive(!line.empty());
}

}  // namespace

Lines ForCardLevel(const SceneObject& hero, int cardLevel) {
    const auto speed = [](float seconds) { return "Speed     " + NumberText(seconds) + "s"; };
    if (const auto* attacker = hero.Find<Attacker>())
        return {.damage = "Damage     " +
                          WithGain(attacker->GetInitialDamage(), attacker->GetUpdateDamage(cardLevel)),
                .speed = speed(attacker->GetInitialAttaclSpeed()),
                .range = "Range     " + NumberText(attacker->GetInitialRange())};
    if (const auto* shield = hero.Find<Shield>())
        return {.speed = speed(shield->GetInitialSpeed()),
                .shield = "Shield     " + WithGain(shield->GetInitialShieldAmount(),
                                                   shield->GetShieldUpdateAmouunt(cardLevel))};
    if (const auto* healer = hero.Find<Healer>())
        return {.speed = speed(healer->GetInitialSpeed()),
                .heal = "Heal     " +
                        WithGain(healer->GetInitialHealAmount(), healer->GetHealUpdateAmount(cardLevel))};
    // A hero with none of the three roles above must have a Gold component.
    const auto& gold = hero.Get<Gold>();
    return {
        .speed = "Speed     EachWave",
        .coins = "Coins     " + WithGain(gold.GetGoldInitialAmount(), gold.GetGoldUpdateAmount(cardLevel))};
}

// Damage and coins come from the hero's own figures for the merge level; speed and range are
// worked out here from the initial values.
Lines ForMergeLevel(const SceneObject& hero, int mergeLevel) {
    const auto grown = [mergeLevel](float value) { return AfterMerges(value, GrowthPerMerge, mergeLevel); };
    const auto hastened = [mergeLevel](float value) {
        return AfterMerges(value, IntervalPerMerge, mergeLevel);
    };
    if (const auto* attacker = hero.Find<Attacker>())
        return {.damage = "Damage       " + NumberText(attacker->GetDamage(mergeLevel)),
                .speed = "Speed            " + hastened(attacker->GetInitialAttaclSpeed()) + "s",
                .range = "Range            " + grown(attacker->GetInitialRange())};
    if (const auto* shield = hero.Find<Shield>())
        return {.speed = "Speed           " + hastened(shield->GetInitialSpeed()) + "s",
                .shield = "Shield           " + grown(shield->GetShieldAmount(mergeLevel))};
    if (const auto* healer = hero.Find<Healer>())
        return {.speed = "Speed         " + hastened(healer->GetInitialSpeed()),
                .heal = "Heal             " + grown(healer->GetHealAmount(mergeLevel))};
    return {.speed = "Speed      EachWave",
            .coins = "Coins             " + NumberText(hero.Get<Gold>().GetGoldAmount(mergeLevel))};
}

// All six texts are dereferenced, even for empty lines, so none may be null.
void ShowLines(const Lines& lines, const PerStat<Text*>& texts) {
    ShowLine(lines.damage, *texts.damage);
    ShowLine(lines.speed, *texts.speed);
    ShowLine(lines.range, *texts.range);
    ShowLine(lines.coins, *texts.coins);
    ShowLine(lines.shield, *texts.shield);
    ShowLine(lines.heal, *texts.heal);
}

std::string LevelText(int level) { return fmt::format("LVL {}", level); }

void ShowCards(ItemType type, Text& level, Text& amount, Image& bar) {
    const int held = CatsData::GetCardAmount(type);
    const int needed = CatsData::GetCardAmountToUpgrade(type);
    level.text = LevelText(CatsData::GetItemLevel(type));
    amount.text = fmt::format("{}/{}", held, needed);
    // Without the casts the integer division would give 0 until enough cards are held. Holding 5
    // of 20 fills a quarter; 25 of 20 is capped at full, while the text still reads 25/20.
    bar.fill = std::min(1.0F, static_cast<float>(held) / static_cast<float>(needed));
}

}  // namespace CatFacts
