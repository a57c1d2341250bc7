/*
 * Checks what the talent screen shows and how it answers taps: the looks of nodes, the lines
 * between them, popups, scrolling, daylight and the tutorial. The tests change the game through
 * purchases, gold, taps or events, then read sprites, colours, positions and visibility from the
 * scene. Fades and glides take time, so taps and scrolling are followed by RunFor before the
 * result is read. The node helpers and Scroll look up the live tree at each call, so they still
 * work after ReloadScene.
 */
#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "platform/render/line.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "skill_tree/node_lock.h"
#include "skill_tree/scroll_helper.h"
#include "skill_tree/talent_game.h"
#include "skill_tree/tree_node_info_holder.h"
#include "skill_tree/unlock_conditions.h"

#include <gmock/gmock.h>

namespace {

using namespace SkillTree;

/// The state in the name of the topmost plate that the node shows.
std::string LookOf(int row) {
    // Each shown plate overwrites the one before, so the last in the order of FindAll wins. A
    // sprite name ending in "_bought" gives "bought", and a node with no shown plate gives an
    // empty string.
    std::string look;
    for (const Image* image : TalentGame::Node(row).Object().FindAll<Image>())
        if (image->Object().IsShown() && image->sprite.Name().starts_with("talent_node_"))
            look = image->sprite.Name().substr(image->sprite.Name().rfind('_') + 1);
    return look;
}

bool ShowsPrice(int row) {
    return TalentGame::Node(row).Object().Get<UnlockConditions::CoinCondition>().CostParent->IsShown();
}

ScrollView& Scroll() { return *TestEngine::The<UI::ScrollHelper>().ScrollRect; }

void ReloadScene(TestEngine& game) {
    Scenes::Load(Scenes::CurrentName());
    game.Step();
}

TEST(TalentScreen, LooksFollowTheSaveTheGoldAndThePurchases) {
    // With 99 gold row 2 is locked although row 1 is bought, as it costs 100. Adding 101 makes
    // 200, which makes row 2 available; paying for it leaves exactly 100, enough for row 3.
    TalentGame game{{.gold = 99, .record = TalentGame::RecordUpTo(1, 7)}};
    const auto looks = [] { return std::array{LookOf(1), LookOf(2), LookOf(3)}; };
    EXPECT_THAT(looks(), testing::ElementsAre("bought", "locked", "locked"));
    EXPECT_FALSE(ShowsPrice(1));
    EXPECT_TRUE(ShowsPrice(2));
    EXPECT_THAT(game.Node(3, 2).GetInfoHolder().Description->text, testing::HasSubstr("+2 health"));

    MoneyData::Add(101);
    EXPECT_THAT(looks(), testing::ElementsAre("bought", "available", "locked"));

    game.Node(2).Unlock();
    EXPECT_THAT(looks(), testing::ElementsAre("bought", "bought", "available"));
    EXPECT_FALSE(ShowsPrice(2));
    const auto effect = game.Node(2).Object().Get<UnlockConditions::ParticleUnlockCondition>().Particle;
    // The effect lasts about two seconds, so it is looked at shortly before and shortly after.
    game.RunFor(1.9F);
    EXPECT_TRUE(effect->IsShown());
    game.RunFor(0.2F);
    EXPECT_FALSE(effect->IsShown());
}

TEST(TalentScreen, TheOtherLooksTintImagesOrShowAPadlock) {
    TalentGame game;
    TreeNode& tinted = game.Node(1);
    const Color bright{1, 1, 0};
    const Color dull{0, 0, 0};
    tinted.Lock = std::make_shared<TreeNodeLock::ChangeColor>(bright, dull);
    tinted.ToChangeColor = {tinted.GetInfoHolder().Image};
    TreeNode& padlocked = game.Node(2);
    padlocked.Lock = std::make_shared<TreeNodeLock::ShowLock>();
    padlocked.LockObject = Scenes::NewObject("Padlock");
    padlocked.LockObject->SetActive(false);

    // The locks were swapped after the tree was built, so a refresh has to be asked for. Row 1 is
    // affordable here and still gets the dull colour until it is bought.
    game.Tree().NodeUnlocked();
    EXPECT_EQ(tinted.ToChangeColor[0]->color, dull);
    EXPECT_TRUE(padlocked.LockObject->IsShown());
    tinted.Unlock();
    padlocked.Unlock();
    EXPECT_EQ(tinted.ToChangeColor[0]->color, bright);
    EXPECT_FALSE(padlocked.LockObject->IsShown());
}

TEST(TalentScreen, LinesJoinPrerequisitesAndLightUpFromBoughtNodes) {
    TalentGame game{{.rows = 6, .record = TalentGame::RecordUpTo(2, 6)}};
    game.Node(3).Unlock();

    std::vector<std::string> lines;
    for (const Line* line : game.Tree().LinesParent->FindAll<Line>()) {
        // A line runs from the prerequisite to the node that needs it, and its look follows the
        // first end: 3.1=4.1 is lit with row 4 unbought, while 3.2-6.2 is not, as the side talent
        // of row 3 is not bought.
        const auto& from = line->through.at(0)->Get<TreeNode>();
        const auto& to = line->through.at(1)->Get<TreeNode>();
        lines.push_back(fmt::format("{}.{}{}{}.{}", from.Branch->Number, from.Number,
                                    line->sprite.Name() == "talent_line_bought" ? "=" : "-",
                                    to.Branch->Number, to.Number));
    }
    EXPECT_THAT(lines, testing::ElementsAre("1.1=2.1", "2.1=3.1", "3.1=3.2", "3.1=4.1", "4.1-5.1", "5.1-6.1",
                                            "6.1-6.2", "3.2-6.2"));
}

TEST(TalentScreen, TakesNoPressesWhileItsTabIsClosed) {
    TalentGame game;
    EXPECT_FALSE(game.CanReach(game.Node(2).Object()));
    game.OpenTab();
    EXPECT_TRUE(game.CanReach(game.Node(2).Object()));
}

TEST(TalentScreen, OnePopupIsOpenAtATime) {
    TalentGame game;
    game.OpenTab();
    game.TapNode(2);
    EXPECT_TRUE(game.IsPopupOpen(2));
    game.TapNode(1);
    EXPECT_TRUE(game.IsPopupOpen(1));
    EXPECT_FALSE(game.IsPopupOpen(2));
    // A second tap on the same node closes its popup, whereas the tap on its title further down
    // leaves it open.
    game.TapNode(1);
    EXPECT_FALSE(game.IsPopupOpen(1));

    game.TapNode(1);
    game.Tap(game.Node(1).GetInfoHolder().Title->Object().Position());
    game.RunFor(0.5F);
    EXPECT_TRUE(game.IsPopupOpen(1));
    game.TapBackground();
    EXPECT_FALSE(game.IsPopupOpen(1));
}

TEST(TalentScreen, APopupShownTwiceStillClosesOnTheNextTap) {
    TalentGame game;
    game.OpenTab();
    game.TapNode(1);
    game.Node(1).Popup->Show();
    game.RunFor(0.5F);
    EXPECT_TRUE(game.IsPopupOpen(1));
    game.TapNode(1);
    EXPECT_FALSE(game.IsPopupOpen(1));
}

TEST(TalentScreen, AHundredRowsOpenAtTheProgressAndGlideBackToIt) {
    TalentGame game{{.rows = 100, .record = TalentGame::RecordUpTo(20, 100)}};
    // A hundred trunk talents and a side talent on every third row, which adds 33.
    EXPECT_EQ(game.Tree().GetAllNodes().size(), 133U);
    ReloadScene(game);
    game.The<UI::ScrollHelper>().ItemsInPage = 7;
    game.RunFor(0.7F);
    EXPECT_NEAR(Scroll().VerticalPosition(), 0.165F, 0.0001F);

    Scroll().SetVerticalPosition(1);
    game.OpenTab();
    game.RunFor(2);
    EXPECT_NEAR(Scroll().VerticalPosition(), 0.165F, 0.005F);

    Scroll().SetVerticalPosition(1);
    EventsManager::FireOnTalentTreePanelSelected();
    const Vec2 middle = game.Find("Tree area").WorldBox().Centre();
    game.Press(middle);
    game.GlideTo(middle + Vec2{0, 200}, 0.1F);
    game.Release();
    // A glide left to finish would bring the position near 0.165, so a value above 0.5 after 3
    // seconds shows that it stopped.
    game.RunFor(3);
    EXPECT_GT(Scroll().VerticalPosition(), 0.5F) << "the player's drag ends the glide";
}

TEST(TalentScreen, TheShippedTreeOpensWithTheNextTalentsButtonInReach) {
    TestGame game{{.saved = VeteranSave(5, {{"MoneyAmount", 1e6F}})}};
    game.Tap("Talents tab");
    for (int row = 1; row <= game.balance.talents.rows; ++row) {
        SCOPED_TRACE(row);
        game.The<UI::ScrollHelper>().Inited();
        game.Tap(TalentGame::Node(row).Object());
        game.RunFor(0.5F);
        game.Tap(TalentGame::Node(row).Popup->BuyButton->Object());
        game.RunFor(0.5F);
        // Stops at the first failure, since each further row needs the one below it.
        ASSERT_TRUE(TalentGame::Node(row).IsUnlocked);
    }
}

TEST(TalentScreen, DaylightReachesTheHighestOpenGate) {
    {
        // The block ends the first game before the next is built, as both are reached through the
        // same static instances. At level 1 even the first gate, which needs level 2, is closed,
        // so the light has no height.
        TalentGame game{{.level = 1, .rows = 15}};
        EXPECT_EQ(game.Find("Daylight").WorldBox().Size().y, 0);
    }
    TalentGame game{{.level = 3, .rows = 15}};
    Scroll().SetVerticalPosition(0.6F);
    game.Step();
    // At level 3 the gates of rows 5 and 10 are open and that of row 15 is not, so the light ends
    // at row 10.
    EXPECT_NEAR(game.Find("Daylight").WorldBox().max.y, game.Node(10).Branch->LevelPoint->Position().y, 0.5F);
}

TEST(TalentScreen, TheTutorialHoldsAllButTheFirstTalent) {
    TalentGame game;
    ReloadScene(game);
    std::vector<std::string> heard;
    EventsManager::OnTalentreeCreated.Add(&game.Tree(), [&](Image& plate, Image&, Button& buy) {
        const SceneObject& first = game.Node(1).Object();
        if (plate.Object().IsWithin(first) && buy.Object().IsWithin(first)) heard.emplace_back("created");
    });
    EventsManager::OnFirstTalentIconSelected.Add(&game.Tree(), [&] { heard.emplace_back("selected"); });
    EventsManager::FireOnTalentTreeTutorialStart();
    game.RunFor(0.7F);
    game.OpenTab();

    game.TapNode(2);
    EXPECT_FALSE(game.IsPopupOpen(2));
    game.TapNode(1);
    // Outside the tutorial this second tap would close the popup, and so would the tap on the
    // background; here both leave it open, and "selected" is heard only once.
    game.TapNode(1);
    game.TapBackground();
    EXPECT_TRUE(game.IsPopupOpen(1));
    EXPECT_FALSE(Scroll().IsEnabled());
    EXPECT_THAT(heard, testing::ElementsAre("created", "selected"));

    EventsManager::FireOnTalentTreeTutorialComplete();
    game.TapBackground();
    game.TapNode(2);
    EXPECT_FALSE(game.IsPopupOpen(1));
    EXPECT_TRUE(game.IsPopupOpen(2));
    EXPECT_TRUE(Scroll().IsEnabled());
}

}  // namespace
