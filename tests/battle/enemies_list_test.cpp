#include "battle/enemies/enemies_list.h"

#include "battle/range.h"
#include "core/events_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

auto Query(Vec2 point, float distance, int number) {
    return EnemiesList::GetEnemiesFromPoint(point, distance, number);
}

TEST(EnemiesList, GivesTheNearestWithinAnInclusiveDistance) {
    Range range;
    EXPECT_THAT(Query({0, 0}, 100, 1), IsEmpty());
    Enemy* far = range.AddTarget({0, 2}).Get();
    Enemy* near = range.AddTarget({0, 1}).Get();

    EXPECT_THAT(Query({0, 0}, 2, 1), ElementsAre(near));
    EXPECT_THAT(Query({0, 0}, 1.999F, 5), ElementsAre(near));
    for (const int unlimited : {0, -1, EnemiesList::NoLimit})
        EXPECT_THAT(Query({0, 0}, 2, unlimited), ElementsAre(near, far));
}

TEST(EnemiesList, TiesKeepTheOrderOfTheLastQuery) {
    Range range;
    Enemy* left = range.AddTarget({-1, 0}).Get();
    Enemy* right = range.AddTarget({1, 0}).Get();
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(left, right));
    EXPECT_EQ(EnemiesList::FirstFromPoint({2, 0}, 5), right);
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(right, left));
}

TEST(EnemiesList, AHeldEnemyComesAfterTheFreeOnes) {
    Range range;
    Enemy* near = range.AddTarget({0, 1}).Get();
    Enemy* far = range.AddTarget({0, 3}).Get();
    near->Targeted();
    EXPECT_FALSE(near->IsTargeted(near));
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(far, near));
    EXPECT_EQ(EnemiesList::FirstFromPoint({0, 0}, 2), near);
    near->UnTarget();
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(near, far));
}

TEST(EnemiesList, AnEnemyOutOfSightCountsButCannotBeHit) {
    Range range;
    const auto unseen = range.AddTarget({0, 9});
    unseen->GetDamage(5);
    EXPECT_EQ(Lost(unseen), 0);
    EXPECT_EQ(EnemiesList::CountOfJustCreatedEnemies(), 1);
    EXPECT_THAT(Query({0, 9}, 1, 0), IsEmpty());
}

TEST(EnemiesList, SplitOffsKeepTheWaveOpenAndAreRemovedByAReviveBeforeTheirFirstFrame) {
    Range range;
    range.AddTarget({0, 0}, EnemyType::Spider)->GetDamage(Range::EnemyHealth);
    EXPECT_EQ(EnemiesList::CountOfJustCreatedEnemies(), 0);
    EXPECT_TRUE(EnemiesList::IsAnyJustCreatedEnemy());

    EventsManager::FireOnRevive();
    range.Step(2);
    EXPECT_EQ(CountOf<Enemy>(), 0);
    EXPECT_FALSE(EnemiesList::IsAnyJustCreatedEnemy());
}

TEST(EnemiesList, AnAreaHitThatKillsSkipsNobody) {
    Range range;
    Hero& axe = range.AddChargedHero(ItemType::Axe);
    for (const float y : {0.5F, 1.0F, 1.5F, 1.9F}) Range::AddEnemy(EnemyType::Skeleton, {0, y}, 0.01F);
    range.Step();
    axe.Use();
    EXPECT_EQ(EnemiesList::EnemyCount(), 0);
}

}  // namespace
