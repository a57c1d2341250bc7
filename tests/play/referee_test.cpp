/*
 * Commits one foul after another on an open grid and expects the referee to throw, with words that
 * name the foul.
 */
#include "support/referee.h"

#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "support/grid_play.h"

#include <gmock/gmock.h>

namespace {

using namespace GridPlay;

// A monkey whose referee sleeps would pass for ever.
TEST(Referee, CallsEachKindOfFoul) {
    const std::vector<std::pair<std::string, Action>> fouls{
        {"gold", [] { MoneyData::Spend(1); }},
        {"silver", [] { SilverCoinData::Spend(1); }},
        {"lost", [] { OnTable().front()->Root().Destroy(); }},
        {"doubled", [] { Deal(ItemType::Axe); }},
        {"two outcomes", [] {
             EventsManager::FireOnWin();
             EventsManager::FireOnGameOver();
         }}};
    for (const auto& [words, commit] : fouls) {
        // A new game for each foul keeps one from showing up in the next.
        TestGame game;
        const Referee referee{game};
        OpenGrid(game);
        commit();
        // The foul itself goes through; the referee objects during the following step.
        EXPECT_THAT([&game] { game.Step(); }, testing::ThrowsMessage<Foul>(testing::HasSubstr(words)));
    }
}

}  // namespace
