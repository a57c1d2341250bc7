/*
 * Leaves the guided battle with the Dagger merge done and the Shuriken merge still open, then
 * checks that the repeat, which starts from stage 0, is not thrown off by the merge already
 * recorded.
 */
#include "core/data/tutorial_data.h"
#include "support/hand_follower.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

TEST(RepeatedGuidedBattle, CanBeFinishedAfterLeavingBetweenTheTwoMerges) {
    TestGame game{{.saved = {}}};
    HandFollower player{game};
    ASSERT_TRUE(player.PlayUntil([] { return TutorialData::IsDaggerMergeComplete; }));
    for (const char* button : {"OpenSettings", "Home", "Leave", "MenuBand/Battle"}) {
        game.Tap(button);
        game.RunFor(1);
    }
    ASSERT_EQ(TutorialData::TutorialStage, 0);
    EXPECT_TRUE(player.PlayToStep(9));
}

}  // namespace
