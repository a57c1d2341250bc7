/*
 * Builds the HUD inside out: the offer dialogs and the settings come first, because the battle HUD
 * and the top bar take references to them.
 */
#include "content/hud/hud.h"

#include "content/hud/battle_hud.h"
#include "content/hud/cards_offer.h"
#include "content/hud/offer_dialogs.h"
#include "content/hud/result_screens.h"
#include "content/hud/settings.h"
#include "content/hud/top_bar.h"

void BuildHud(Stage& stage) {
    BuildBattleHud(stage, BuildOfferDialogs(stage));
    BuildTopBar(stage, BuildSettings(stage));
    BuildCardsOffer(stage);
    BuildResultScreens(stage);
}
