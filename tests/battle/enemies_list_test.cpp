/*
 * Checks the shared list that answers which enemies are near a point, nearest first. Each query
 * leaves its order behind in the list, and the next one falls back on that order for equal
 * distances, so the sequence of queries in a test is part of what it checks. Further tests cover
 * moves made between queries, held enemies, and the ways an enemy leaves the list: by death, by
 * destruction or by a revive.
 */
#include "battle/enemies/enemies_list.h"

#include "battle/range.h"
#include "core/events_manager.h"

#include <algorithm>
#include <cmath>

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
    // A number of zero or below means no limit, just as NoLimit does.
    for (const int unlimited : {0, -1, EnemiesList::NoLimit})
        EXPECT_THAT(Query({0, 0}, 2, unlimited), ElementsAre(near, far));
}

TEST(EnemiesList, TiesKeepTheOrderOfTheLastQuery) {
    Range range;
    Enemy* left = range.AddTarget({-1, 0}).Get();
    Enemy* right = range.AddTarget({1, 0}).Get();
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(left, right));
    // A query for a single enemy reorders the list too. From {2, 0} right is 1 away and left is 3,
    // so right leads when the two tie again in the next query.
    EXPECT_EQ(EnemiesList::FirstFromPoint({2, 0}, 5), right);
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(right, left));
}

TEST(EnemiesList, ATieFallsBackOnEveryEarlierQueryInTurn) {
    Range range;
    Enemy* left = range.AddTarget({-1, 0}).Get();
    Enemy* right = range.AddTarget({1, 0}).Get();
    Enemy* top = range.AddTarget({0, 1}).Get();
    // The distances are 1 for right, about 2.24 for top and 3 for left.
    EXPECT_THAT(Query({2, 0}, 5, 0), ElementsAre(right, top, left));
    // All three are 1 away: the order stays.
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(right, top, left));
    // Left and right tie again, and so did they in the query before: the one before that decides.
    EXPECT_EQ(EnemiesList::FirstFromPoint({0, -1}, 5), right);
    // From {0, -1} left and right are both about 1.41 away and top is 2, so top has moved to the
    // end.
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(right, left, top));
    // A newcomer joins at the end of the order that all this left.
    Enemy* newcomer = range.AddTarget({0, 4}).Get();
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(right, left, top, newcomer));
}

TEST(EnemiesList, EnemiesOnOneSpotKeepTheirOrderOfArrivalThroughAnyNumberOfQueries) {
    Range range;
    const Vec2 spot{0.5F, 1};
    std::vector<IDamageableEnemy*> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(range.AddTarget(spot).Get());
        // The bystanders arrive between the members of the crowd, so the crowd is not one unbroken
        // run in the list.
        range.AddTarget({-0.5F * static_cast<float>(i), 2});
    }
    // A toughness of 0.001 leaves it 1 health, so the single point of damage at query 50 kills it
    // and takes an entry out between two queries.
    const auto doomed = range.AddTarget({1, 0}, EnemyType::Skeleton, 0.001F);

    for (int query = 0; query < 100; ++query) {
        const float angle = static_cast<float>(query);
        // The points lie on a circle of radius 3 around the spot. The crowd stays tied among
        // itself while the bystanders change places around it.
        const Vec2 point = spot + 3.0F * Vec2{std::cos(angle), std::sin(angle)};
        if (query == 50) doomed->GetDamage(1);
        std::vector<IDamageableEnemy*> found = Query(point, 10, 0);
        std::erase_if(found, [&](IDamageableEnemy* enemy) { return std::ranges::count(crowd, enemy) == 0; });
        ASSERT_EQ(found, crowd) << "query " << query;
        ASSERT_EQ(EnemiesList::FirstFromPoint(spot, 0.1F), crowd[0]);
    }
    // Three in the crowd and three bystanders are left; the doomed one no longer counts.
    EXPECT_EQ(EnemiesList::EnemyCount(), 6);
    EXPECT_THAT(Query(spot, 0.1F, 2), ElementsAre(crowd[0], crowd[1]));
}

// Every way in which an enemy's position can change, by itself or through what holds it.
TEST(EnemiesList, AQuerySeesEveryMoveSinceTheLastOne) {
    Range range;
    Enemy* first = range.AddTarget({0, 1}).Get();
    Enemy* second = range.AddTarget({0, 2}).Get();
    const auto nearest = [] { return EnemiesList::FirstFromPoint({0, 0}, 5); };
    ASSERT_EQ(nearest(), first);

    // Moved, and its position read by someone else before the next query.
    second->Object().SetPosition({0, 0.5F});
    EXPECT_EQ(second->Object().Position(), Vec2(0, 0.5F));
    EXPECT_EQ(nearest(), second);

    // Carried by what holds it, twice, with a query between the two moves and none before the first.
    SceneObject& holder = Scenes::NewObject("Holder");
    first->Object().SetParent(&holder);
    // The second enemy stays 0.5 away throughout. The first goes from 1 to 0.2 with the holder,
    // back to 1, and at a tenth of the scale to 0.1.
    holder.SetPosition({0, -0.8F});
    EXPECT_EQ(nearest(), first);
    holder.SetPosition({0, 0});
    EXPECT_EQ(nearest(), second);

    // Scaled from above.
    holder.SetScale(0.1F);
    EXPECT_EQ(nearest(), first);
}

TEST(EnemiesList, AHeldEnemyComesAfterTheFreeOnes) {
    Range range;
    Enemy* near = range.AddTarget({0, 1}).Get();
    Enemy* far = range.AddTarget({0, 3}).Get();
    near->Targeted();
    EXPECT_FALSE(near->IsTargeted(near));
    // Being held outweighs distance: far at 3 comes before near at 1.
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(far, near));
    // A held enemy is put last, not left out, so it is still found when no free one is within the
    // distance.
    EXPECT_EQ(EnemiesList::FirstFromPoint({0, 0}, 2), near);
    near->UnTarget();
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(near, far));
}

TEST(EnemiesList, AnEnemyThatGoesWithoutDyingIsNoLongerATarget) {
    Range range;
    const auto gone = range.AddTarget({0, 1});
    Enemy* stays = range.AddTarget({0, 2}).Get();
    gone->Object().Destroy();
    range.Step();
    EXPECT_EQ(EnemiesList::EnemyCount(), 1);
    EXPECT_THAT(Query({0, 0}, 5, 0), ElementsAre(stays));
}

TEST(EnemiesList, AnEnemyOutOfSightCountsButCannotBeHit) {
    Range range;
    const auto unseen = range.AddTarget({0, 9});
    unseen->GetDamage(5);
    EXPECT_EQ(Lost(unseen), 0);
    EXPECT_EQ(EnemiesList::CountOfJustCreatedEnemies(), 1);
    // The query is centred on the enemy itself, so it is missing for being out of sight and not
    // for its distance.
    EXPECT_THAT(Query({0, 9}, 1, 0), IsEmpty());
}

TEST(EnemiesList, SplitOffsKeepTheWaveOpenAndAreRemovedByAReviveBeforeTheirFirstFrame) {
    Range range;
    range.AddTarget({0, 0}, EnemyType::Spider)->GetDamage(Range::EnemyHealth);
    EXPECT_EQ(EnemiesList::CountOfJustCreatedEnemies(), 0);
    // The count leaves out the split-offs still to come while this check includes them, so the two
    // calls are not interchangeable for deciding whether a wave is over.
    EXPECT_TRUE(EnemiesList::IsAnyJustCreatedEnemy());

    EventsManager::FireOnRevive();
    range.Step(2);
    EXPECT_EQ(CountOf<Enemy>(), 0);
    EXPECT_FALSE(EnemiesList::IsAnyJustCreatedEnemy());
}

TEST(EnemiesList, AnAreaHitThatKillsSkipsNobody) {
    Range range;
    Hero& axe = range.AddChargedHero(ItemType::Axe);
    // Each has 10 health against an ultimate of 80, so all four die within the one hit. They leave
    // the list while the hit is still working through it, which must not make it pass over the
    // next one.
    for (const float y : {0.5F, 1.0F, 1.5F, 1.9F}) Range::AddEnemy(EnemyType::Skeleton, {0, y}, 0.01F);
    range.Step();
    axe.Use();
    EXPECT_EQ(EnemiesList::EnemyCount(), 0);
}

}  // namespace
