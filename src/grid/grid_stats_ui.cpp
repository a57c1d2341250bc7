/*
 * Writes the squad's totals and the arrows for the change a drop would make, driven by events. A
 * change on the grid rewrites the totals, a preview delivers a difference, and a refused place
 * hides the arrows. Hiding is done by showing a difference of zero.
 */
#include "grid/grid_stats_ui.h"

#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/squad_creator.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace {

std::string Tenths(float value) { return NumberText(RoundHalfEven(value, 1)); }

// The sign picks the arrow, and zero hides both groups, which HideChangeStats relies on. A loss
// carries its own minus, so a sign is added to gains alone. A hidden text keeps its old words.
void ShowArrow(float change, Text& green, Text& red) {
    if (change > 0) green.text = "+" + Tenths(change);
    if (change < 0) red.text = Tenths(change);
    green.Object().Parent()->SetActive(change > 0);
    red.Object().Parent()->SetActive(change < 0);
}

}  // namespace

void GridStatsUI::OnCreate() {
    EventsManager::OnItemChangeOnGird.Add(this, &GridStatsUI::UpdateInfo);
    EventsManager::OnItemShowDifferenceOfStats.Add(this, &GridStatsUI::ShowDifferenceOfStats);
    EventsManager::OnCantPlaceItem.Add(this, &GridStatsUI::HideChangeStats);
}

GridStatsInfo GridStatsUI::GridStats() { return Instances::Instance->_SquadCreator->GridStats(); }

void GridStatsUI::UpdateInfo() const {
    const GridStatsInfo totals = GridStats();
    _damageText->text = Tenths(totals.Damage) + "/s";
    _healthText->text = Tenths(totals.Health) + "/s";
    _shieldText->text = Tenths(totals.Shield) + "/s";
    _cointText->text = Tenths(totals.Coin) + "/s";
    // The arrows compared a drop with the previous totals, so they no longer apply.
    HideChangeStats();
}

void GridStatsUI::ShowDifferenceOfStats(const GridStatsInfo& difference) const {
    ShowArrow(difference.Damage, *_greenArrowDamageText, *_redArrowDamageText);
    ShowArrow(difference.Health, *_greenArrowHealthText, *_redArrowHealthText);
    ShowArrow(difference.Shield, *_greenArrowShieldText, *_redArrowShieldText);
    ShowArrow(difference.Coin, *_greenArrowCoinText, *_redArrowCoinText);
}
