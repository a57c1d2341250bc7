/*
 * Plays an unlock as a chain of tweens: the captions fade while the icon flies and shrinks, then
 * the image fades, and the last callback fires the event for the opening type, 0.65 + 0.3 = 0.95
 * seconds after the start.
 */
#include "screens/adaptation/icon_to_place_ui.h"

#include "core/events_manager.h"
#include "platform/render/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float FadeSeconds = 0.3F;
constexpr float FlightSeconds = 0.55F;
constexpr float ShrinkSeconds = 0.65F;

}  // namespace

void IconToPlaceUI::ToPos() {
    Tween::Fade(*_text, 0, FadeSeconds);
    Tween::Fade(*_newFeature, 0, FadeSeconds);

    // The flight ends 0.1 seconds before the shrinking, so the burst goes off where the icon has
    // landed.
    Tween::Move(*_icon, _aimPos->Position(), FlightSeconds).EaseBy(_curve).OwnedBy(*this).OnComplete([this] {
        _boomParticleTransform->SetPosition(_icon->Position());
        _boomParicle->Play();
    });
    Tween::Scale(*_icon, 0.0F, ShrinkSeconds).EaseBy(_curve).OwnedBy(*this).OnComplete([this] {
        Tween::Fade(*_image, _fadeAim, FadeSeconds).OwnedBy(*this).OnComplete([this] { AnnounceUnlock(); });
    });
}

void IconToPlaceUI::AnnounceUnlock() const {
    // A new opening type needs a case here, or its animation ends without an event.
    switch (_openingType) {
        case OpeningType::Shop: EventsManager::FireOnShopUnlockedComplete(); break;
        case OpeningType::Upgrade: EventsManager::FireOnUpgradeUnlockedComplete(); break;
        case OpeningType::Collection: EventsManager::FireOnCollectionUnlockedComplete(); break;
        case OpeningType::TalentTree: EventsManager::FireOnTalentTreeUnlockedComplete(); break;
    }
}
