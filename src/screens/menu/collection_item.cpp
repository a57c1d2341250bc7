/*
 * Shows one cat level as a gift, locked or unlocked, and turns a tap on a gift into coins.
 */
#include "screens/menu/collection_item.h"

#include "core/audio/sounds.h"
#include "core/data/cats_data.h"
#include "core/events_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

void CollectionItem::OnFirstFrame() {
    m_button = Object().Get<Button>();
    m_image = Object().Get<Image>();
    UpdateInfo();
}

void CollectionItem::UpdateInfo() {
    // Handlers add up, so each refresh starts from none; only the gift state adds one back.
    m_button->Clicked.Clear();
    SceneObject& giftMarker = Object().Child(0);
    if (CatsData::IsCatCreated(type, level)) {
        m_image->sprite = GiftSprite;
        m_button->Clicked.Add(this, &CollectionItem::GiveGift);
        giftMarker.SetActive(true);
    } else if (CatsData::IsCatLocked(type, level)) {
        m_image->sprite = LockedSprite;
    } else {
        giftMarker.SetActive(false);
        m_image->sprite = UnlockedSprite;
    }
}

void CollectionItem::GiveGift() {
    Sounds::Play(SoundTypes::Collection, VolumeLevels::Loud);
    // The gift is recorded before UpdateInfo reads the state again, or the item could still appear
    // as a gift. The coins grow with the level: level 3 gives 3 * 50 = 150.
    CatsData::GiftGetted(type, level);
    UpdateInfo();
    EventsManager::FireOnSpawnCoinAnimation(Object().Position(), level * GoldPerLevel);
}
