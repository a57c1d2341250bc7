#pragma once

#include "content/kit/widgets.h"

class AreYouSure2X;
class AreYouSureAutoUltimate;
struct Stage;

struct OfferDialogs {
    AreYouSure2X& speedBoost;
    AreYouSureAutoUltimate& autoUltimate;
};

/// The dialogs that offer something for an advertisement, and the two notices about loading.
OfferDialogs BuildOfferDialogs(Stage& stage);

struct Offer {
    std::string name;
    std::string title;
    std::string text;
    Action onWatch;
    Action onRefuse;
};

struct OfferSheet {
    SceneObject& root;
    /// A lit, empty place for a picture of what is on offer.
    SceneObject& showcase;
};

/// A dialog with the buttons "Watch" and "NoThanks".
OfferSheet AddOfferSheet(SceneObject& parent, Offer offer);
