/*
 * Carries out a player's chores between battles by tapping through the menus. Visit holds the path
 * that upgrades, gifts and talents share: it looks for a wanted item, opens the tab, taps the
 * item, lets the caller finish and goes back to the battle tab. The waits between taps give pages,
 * coins and the gliding tree time to settle.
 */
#include "support/errands.h"

#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/cats/cat_card_ui.h"
#include "screens/menu/collection_item.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/node_popup.h"
#include "skill_tree/tree_node.h"

#include <algorithm>

namespace Errands {
namespace {

constexpr float TransitionSeconds = 0.4F;
constexpr float CoinFlightSeconds = 1.2F;
constexpr float TreeGlideSeconds = 1.5F;

void TapAndWait(TestEngine& game, const SceneObject& control, float seconds = TransitionSeconds) {
    game.Tap(control);
    game.RunFor(seconds);
}

/// Opens `tab`, taps the first `T` in reach that is `wanted`, lets `finish` do the rest, and goes back.
template <class T>
bool Visit(TestEngine& game, std::string_view tab, float settleSeconds, auto wanted, auto finish) {
    const std::vector<T*> all = Scenes::FindAll<T>();
    // Checked before any tap, so that a chore with nothing to do leaves the screen as it was.
    if (std::ranges::none_of(all, wanted)) return false;
    TapAndWait(game, game.Find(tab), settleSeconds);
    // Reach depends on what is on screen, so it is tested only after the tab has settled.
    const auto found = std::ranges::find_if(
        all, [&](const T* one) { return wanted(one) && TestEngine::CanReach(one->Object()); });
    if (found != all.end()) {
        TapAndWait(game, (*found)->Object());
        finish(**found);
    }
    TapAndWait(game, game.Find("Battle tab"));
    // True means that an item was tapped, not that the upgrade or purchase went through.
    return found != all.end();
}

}  // namespace

void ShowChapter(TestEngine& game, int level) {
    while (game.IsShown("Previous chapter")) TapAndWait(game, game.Find("Previous chapter"), 0.1F);
    // Counts from the first chapter, so level 3 takes two taps wherever the menu stood before.
    for (int shown = 1; shown < level; ++shown) TapAndWait(game, game.Find("Next chapter"), 0.1F);
}

bool OpenChests(TestEngine& game) {
    const float before = MoneyData::Amount();
    for (const char* chest : {"Chest 1", "Chest 2", "Chest 3"}) game.Tap(chest);
    // The amount is compared only after the coins have had time to arrive.
    game.RunFor(CoinFlightSeconds);
    return MoneyData::Amount() != before;
}

bool UpgradeCat(TestEngine& game) {
    return Visit<CatCardUI>(
        game, "Cats tab", TransitionSeconds,
        [](const CatCardUI* card) { return CatsData::CanIUpgradeItem(card->_type); },
        [&](const CatCardUI&) {
            TapAndWait(game, game.Find("Cat page/Upgrade"));
            TapAndWait(game, game.Find("Cat page/Close"));
        });
}

bool TakeGift(TestEngine& game) {
    return Visit<CollectionItem>(
        game, "Collection tab", TransitionSeconds,
        [](const CollectionItem* entry) { return CatsData::IsCatCreated(entry->type, entry->level); },
        [&](const CollectionItem&) { game.RunFor(CoinFlightSeconds); });
}

bool BuyTalent(TestEngine& game) {
    using SkillTree::TreeNode;
    // The longer wait lets the tree glide to the player's progress, which brings the next talent
    // into reach.
    return Visit<TreeNode>(
        game, "Talents tab", TreeGlideSeconds,
        [](const TreeNode* node) { return !node->IsUnlocked && node->CanUnlock(); },
        [&](const TreeNode& node) { TapAndWait(game, node.Popup->BuyButton->Object()); });
}

}  // namespace Errands
