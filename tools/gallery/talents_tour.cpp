/*
 * Photographs the talent tree in one game: the tree, a talent on offer, its purchase, a locked
 * talent and a learned one. Nodes are picked by their index, so the pictures depend on the order
 * in which the tree lists them.
 */
#include "gallery/gallery.h"
#include "platform/ui/button.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/node_popup.h"
#include "skill_tree/tree_node.h"

namespace {

void VisitTalents(const Photographer& photo) {
    TestGame game{photo.Options(VeteranSave(2, {{"MoneyAmount", 640.0F}}))};
    const auto nodes = SkillTree::BranchesManager::Instance->GetAllNodes();
    const auto tap = [&](const SceneObject& object, float wait, const std::string& picture) {
        game.Tap(object);
        game.RunFor(wait);
        photo.Take(game, picture);
    };
    // The first four are unlocked directly, without a purchase. That leaves node 4 as the one to
    // buy, while 7 is still locked and 3 is already learned.
    for (const int bought : {0, 1, 2, 3}) nodes.at(bought)->Unlock();
    game.RunFor(2);

    tap(game.Find("Talents tab"), 2, "talents");
    tap(nodes.at(4)->Object(), 0.5F, "talents_offer");
    // The popup belongs to node 4 and was opened by the tap before.
    tap(nodes.at(4)->Popup->BuyButton->Object(), 0.2F, "talents_purchase");
    game.RunFor(1);
    tap(nodes.at(7)->Object(), 0.5F, "talents_locked");
    tap(nodes.at(3)->Object(), 0.5F, "talents_learned");
}

const Tour talentsTour{"talents", VisitTalents};

}  // namespace
