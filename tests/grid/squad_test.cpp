/*
 * Follows the cats from the grid into battle, where each gets a hero of its own in a formation.
 * Heroes arrive one after another in game time, so the tests step the clock and look in between.
 * Ending the wave removes the heroes but leaves the cats on the grid.
 */
#include "battle/heroes/hero.h"
#include "core/data/cats_data.h"
#include "core/run/time_manager.h"
#include "grid/grid_fixture.h"

namespace {

using enum ItemType;

std::vector<ItemType> HeroKinds() {
    std::vector<ItemType> kinds;
    for (const Hero* hero : Scenes::FindAll<Hero>()) kinds.push_back(hero->GetItemType());
    return kinds;
}

// Formations count from 0 and are chosen by the size of the squad, so three heroes use formation
// 2.
Vec2 Slot(int formation, int slot) { return Squad()._positions->Child(formation).Child(slot).Position(); }

TEST(Squad, TakesItsPlacesOneByOneOnceTimeRuns) {
    OpenGridGame game;
    PutOnGrid(game, {{Dagger, 1}, {Shield, 2}, {Archer, 3}});
    // Moving the dagger makes it the cat placed last, so it goes from first to last in the squad.
    DragToCell(game, *Grid().GetItem(1, 2), {3, 4});
    TapBattle(game);
    TimeManager::Pause();
    // A wave that starts behind a pause.
    Squad().CreateSquad(1);
    // A full second behind the pause must not count towards the arrival, which starts only after
    // Resume.
    game.RunFor(1);
    TimeManager::Resume();
    game.RunFor(0.45F);
    EXPECT_THAT(HeroKinds(), IsEmpty());

    game.RunFor(0.12F);
    ASSERT_THAT(HeroKinds(), ElementsAre(Shield, Archer, Dagger)) << "the order in which they were placed";
    EXPECT_EQ(Squad().Heros()[0]->Position(), Slot(2, 0));
    EXPECT_EQ(Squad().Heros()[1]->Position(), Vec2(100, 100));
    game.RunFor(0.25F);
    EXPECT_EQ(Squad().Heros()[2]->Position(), Slot(2, 2));
    EXPECT_TRUE(CatsData::IsCatCreated(Archer, 3));
    EXPECT_FALSE(CatsData::IsCatCreated(Archer, 2));
}

TEST(Squad, HeroesBeyondTheLastFormationShareItsFirstSlot) {
    OpenGridGame game;
    while (Squad()._positions->ChildCount() > 3) Squad()._positions->Child(3).DestroyNow();
    PutOnGrid(game, std::vector<HeroInfo>(5, {Dagger, 1}));
    TapBattle(game);
    game.RunFor(1.5F);
    EXPECT_EQ(Squad().Heros().at(2)->Position(), Slot(2, 2));
    // Five heroes but only three formations: the last one is used, and the fifth hero, which has
    // no slot in it, falls back to slot 0.
    EXPECT_EQ(Squad().Heros().at(4)->Position(), Slot(2, 0));
}

TEST(Squad, LeavesWhenTheWaveEndsEvenWhileItIsArriving) {
    for (const auto end :
         {EventsManager::FireOnWaveEnd, EventsManager::FireOnWin, EventsManager::FireOnGameOver}) {
        // Before the first hero appears, during the arrival, and once the squad stands.
        for (const float seconds : {0.2F, 0.55F, 2.0F}) {
            OpenGridGame game;
            PutOnGrid(game, {{Dagger, 1}, {Shuriken, 1}, {Lucky, 1}});
            TapBattle(game);
            game.RunFor(seconds);
            end();
            game.RunFor(1.5F);
            EXPECT_THAT(HeroKinds(), IsEmpty());
            EXPECT_EQ(Squad().ItemCountOnGrid(), 3);
        }
    }
}

TEST(Squad, TheLevelUpCardStopsAtTheTopLevel) {
    const OpenGridGame game;
    const Tally levelUps{EventsManager::OnItemLevelUP};
    // Raised with no cat on the grid, which must be harmless.
    EventsManager::FireOnRandomlyLevelupItem();
    const Item& cat = PutOnCell({Dagger, 4}, {1, 2});
    EventsManager::FireOnRandomlyLevelupItem();
    EXPECT_EQ(cat.GetMyLevel(), 4);
    EXPECT_EQ(levelUps.count, 1);
}

}  // namespace
