/*
 * Fills an arena with a large squad or a rapid run of hits and measures whether icons and damage
 * numbers stay readable and within reach.
 */
#include "content/battle/field.h"
#include "core/instances.h"
#include "screens/hud/damage_text_ui.h"
#include "support/arena.h"

#include <gtest/gtest.h>

namespace {

TEST(CrowdedBattle, TheTrayKeepsItsIconsInOneRowAndEightUltimatesEasyToHit) {
    Arena arena;
    std::vector<HeroInfo> squad(24, {ItemType::Dagger, 1});
    // Overwrites the first 8 of the 24, so the squad keeps its size but has eight top-level
    // archers to supply the ultimates.
    std::fill_n(squad.begin(), 8, HeroInfo{ItemType::Archer, MaxCatLevel});
    Arena::AddSquad(squad);
    arena.RunFor(3);

    const auto& attacks = Instances::Instance->_itemCDPanel->Children();
    ASSERT_EQ(attacks.size(), squad.size());
    EXPECT_FLOAT_EQ(attacks.front()->Position().y, attacks.back()->Position().y);
    EXPECT_GT(attacks.front()->WorldBox().min.x, 0);
    EXPECT_LT(attacks.back()->WorldBox().max.x, Kit::Column.x);

    // The shorter side counts, as a long thin target would still be hard to hit.
    const Vec2 target = Arena::Find("Ultimates/UltimateIcon/Margin").WorldBox().Size();
    EXPECT_GE(std::min(target.x, target.y), 120);
}

TEST(CrowdedBattle, TheNumbersOfAHailOfHitsStandApart) {
    Arena arena;
    const Ref<Enemy> orc = Arena::AddEnemy(EnemyType::Orc, OnField(0, 900), 1000);
    arena.Step(2);
    for (int hit = 0; hit < 20; ++hit) {
        orc->GetDamage(10);
        arena.Step();
    }

    const auto numbers = Scenes::FindAll<DamageTextUI>();
    // With too few numbers on screen the loop below would compare next to nothing.
    ASSERT_GE(numbers.size(), 5U);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const Vec2 gap = numbers[i]->_text->Object().Position() - numbers[j]->_text->Object().Position();
            EXPECT_GT(glm::length(gap), 40 * Kit::ArtUnit);
        }
}

}  // namespace
