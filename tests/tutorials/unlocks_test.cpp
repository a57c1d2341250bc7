/*
 * Checks when the upgrade, collection and talent tutorials start, what they let the player tap
 * meanwhile, and which event marks them as finished. A test builds a save, starts a game on it,
 * and then either taps targets itself or lets the game's hand follower play. The steps of a test
 * share one running game and build on each other, so ASSERT stops it where later taps would be
 * meaningless. Results are read from what is on screen and from the progress that the game
 * records.
 */
#include "core/data/cats_data.h"
#include "grid/grid_panel_ui.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/tree_node.h"
#include "tutorials/tutorial_game.h"

namespace {

constexpr auto UpgradeFlag = "IsUpgradeCatsComplete";
constexpr auto CollectionFlag = "IsCollectionComplete";
constexpr auto TalentFlag = "IsTalentTreeComplete";

/// A well-off player who has one tutorial still to see.
GameOptions Pending(const char* flag, const PreferenceValues& changes = {}) {
    // The insert below adds just the keys that this save lacks, so an entry in changes wins: a
    // MoneyAmount of 0 stays 0 instead of becoming 9000, and a flag passed as 1 stays 1.
    GameOptions options{.saved = VeteranSave(2, changes)};
    options.saved.insert({{flag, 0}, {"MoneyAmount", 9000.0F}, {"ItemCardAmountAxe", 90}});
    return options;
}

int TalentsBought() { return SkillTree::BranchesManager::Instance->GetUppestUnlockedSkill(); }

// Closes a tutorial's last message: half a second of game time passes first, then the tap lands on
// a fixed point that belongs to no named target.
void PressAnywhere(TutorialGame& game) {
    game.RunFor(0.5F);
    game.Tap(Vec2{540, 2250});
}

TEST(UnlockTutorials, StartOnlyBehindTheirGates) {
    struct Case {
        PreferenceValues changes;
        std::string running;
    };
    // Upgrade goes first when all three are pending, and collection goes before talent. Upgrade
    // already runs at AttemptComplete 1, but not while TutorialComplete is 0. Collection is held
    // back at 1 and runs at 2; talent is held back at 2 and runs at 3.
    for (const Case& each :
         std::vector<Case>{{{}, ""},
                           {{{UpgradeFlag, 0}, {CollectionFlag, 0}, {TalentFlag, 0}, {"AttemptComplete", 1}},
                            "UpgradeTutorial"},
                           {{{UpgradeFlag, 0}, {CollectionFlag, 0}, {TalentFlag, 0}}, "UpgradeTutorial"},
                           {{{UpgradeFlag, 0}, {"TutorialComplete", 0}}, ""},
                           {{{CollectionFlag, 0}, {"AttemptComplete", 1}}, ""},
                           {{{CollectionFlag, 0}, {"AttemptComplete", 2}}, "CollectionTutorial"},
                           {{{CollectionFlag, 0}, {TalentFlag, 0}}, "CollectionTutorial"},
                           {{{TalentFlag, 0}, {"AttemptComplete", 2}}, ""},
                           {{{TalentFlag, 0}, {"AttemptComplete", 3}}, "TalentTutorial"}}) {
        const TutorialGame game{{.saved = VeteranSave(1, each.changes)}};
        // An empty running equals none of these names, so all three openings must then be hidden.
        for (const std::string name : {"UpgradeTutorial", "CollectionTutorial", "TalentTutorial"})
            EXPECT_EQ(game.IsShown(name + "/Opening"), name == each.running)
                << name << " with " << testing::PrintToString(each.changes);
    }
}

// With no attempt finished, the grid panel opens in place of the tutorial's opening.
TEST(UpgradeTutorial, StartsABattleForAPlayerWhoHasFinishedNone) {
    const TutorialGame game{Pending(UpgradeFlag, {{"AttemptComplete", 0}})};
    EXPECT_TRUE(Instances::Instance->_GridPanelUI->IsOpen());
    EXPECT_FALSE(game.IsShown("UpgradeTutorial/Opening"));
}

TEST(UpgradeTutorial, LeadsThroughOneUpgradeAndAllowsNothingElse) {
    TutorialGame game{Pending(UpgradeFlag)};
    // The order is the tutorial's own: a target is tapped only after the hand points at it, and
    // the other controls must be out of reach at every step.
    for (const char* target : {"Cats tab", "Viking card", "Upgrade"}) {
        ASSERT_TRUE(game.PointsAt(target)) << target;
        for (const char* other : {"Battle tab", "Archer card", "OpenSettings"})
            EXPECT_FALSE(game.CanTap(other));
        game.Tap(target);
        game.RunFor(0.25F);
    }
    EXPECT_EQ(CatsData::GetItemLevel(ItemType::Axe), 2);
    // The hand and spotlight must stay away for 8 seconds while the goodbye waits. The purchase
    // alone does not set the flag; the press that closes the goodbye does.
    EXPECT_TRUE(game.StaysUnguided());
    EXPECT_TRUE(game.IsShown("UpgradeTutorial/Goodbye"));
    EXPECT_FALSE(TutorialData::IsUpgradeCatsComplete());

    PressAnywhere(game);
    EXPECT_FALSE(game.IsShown("UpgradeTutorial/Goodbye"));
    EXPECT_TRUE(TutorialData::IsUpgradeCatsComplete());
}

TEST(UpgradeTutorial, LetsAPlayerGoWhoCannotPay) {
    TutorialGame game{Pending(UpgradeFlag, {{"MoneyAmount", 0.0F}})};
    // Without money the upgrade cannot be bought, yet following the hand must still reach the
    // goodbye within the limit of 30.
    ASSERT_TRUE(game.player.PlayUntil([] { return TestGame::IsShown("UpgradeTutorial/Goodbye"); }, 30));
    PressAnywhere(game);
    EXPECT_TRUE(TutorialData::IsUpgradeCatsComplete());
}

// Unlike the other two tutorials, this one is complete as soon as its tab is tapped, while its
// goodbye is still showing. IsItemSaveComplete is 0 so that a later tip is left to use the same
// hand.
TEST(CollectionTutorial, EndsWithTheTabAndLeavesTheHandFitForLaterTips) {
    TutorialGame game{Pending(CollectionFlag, {{"IsItemSaveComplete", 0}})};
    ASSERT_TRUE(game.PointsAt("Collection tab"));
    EXPECT_FALSE(game.CanTap("MenuBand/Battle"));
    game.Tap("Collection tab");
    EXPECT_TRUE(TutorialData::IsCollectionComplete());
    EXPECT_TRUE(game.IsShown("CollectionTutorial/Goodbye"));
    game.RunFor(0.5F);
    EXPECT_FALSE(game.Hand().IsActive());

    game.Tap("Battle tab");
    EXPECT_FALSE(game.IsShown("CollectionTutorial/Goodbye"));
    game.RunFor(0.5F);
    game.StartWaveWith({ItemType::Archer, 4});
    ASSERT_TRUE(game.player.PlayUntil([] { return TutorialData::IsItemSaveStarted; }));
    EXPECT_TRUE(game.PointsAt("SaveSlotLocked"));
}

TEST(TalentTutorial, LeadsToTheFirstPurchase) {
    TutorialGame game{Pending(TalentFlag)};
    ASSERT_TRUE(game.PointsAt("Talents tab"));
    ASSERT_TRUE(game.player.FollowOnce());
    EXPECT_FALSE(game.CanTap("Battle tab"));
    ASSERT_TRUE(game.player.FollowOnce());
    // IsLit needs the spotlight's corners within 1 unit of the target's, so it gets a second to
    // come to rest.
    game.RunFor(1);
    EXPECT_TRUE(game.IsLit(game.Find("Talent/ui_bubble")));
    ASSERT_TRUE(game.player.FollowOnce());
    EXPECT_EQ(TalentsBought(), 1);
    EXPECT_FALSE(TutorialData::IsTalentTreeComplete());

    PressAnywhere(game);
    EXPECT_TRUE(TutorialData::IsTalentTreeComplete());
    EXPECT_TRUE(game.StaysUnguided());
    EXPECT_TRUE(game.CanTap("Battle tab"));
}

TEST(TalentTutorial, CanBeFinishedAfterAQuitRightAfterThePurchase) {
    TutorialGame game{Pending(TalentFlag)};
    // Play stops as soon as the purchase counts, before the closing press that would set the flag.
    // After the restart the talent is already bought, and the tutorial must still come to its
    // goodbye.
    ASSERT_TRUE(game.player.PlayUntil([] { return TalentsBought() == 1; }));
    game.Restart();
    ASSERT_TRUE(game.player.PlayUntil([] { return TestGame::IsShown("TalentTutorial/Goodbye"); }, 30));
    PressAnywhere(game);
    EXPECT_TRUE(TutorialData::IsTalentTreeComplete());
    EXPECT_TRUE(game.StaysUnguided());
}

TEST(TalentTutorial, IgnoresThePurchaseOfAPlayerWhoIsNotInIt) {
    // The flag given here as 1 survives Pending, so no tutorial is left to run.
    TutorialGame game{Pending(TalentFlag, {{TalentFlag, 1}})};
    game.Tap("Talents tab");
    game.RunFor(1);
    SceneObject& first = SkillTree::BranchesManager::Instance->GetAllNodes().front()->Object();
    game.Tap(first);
    game.RunFor(1);
    game.Tap("Talent/ui_button_plum");
    // Without a real purchase, the check for silence that follows would prove nothing.
    ASSERT_EQ(TalentsBought(), 1);
    EXPECT_TRUE(game.StaysUnguided());
}

}  // namespace
