#pragma once

struct Stage;

/// The three cards that a full experience bar deals.
void BuildCardsOffer(Stage& stage);
