#pragma once

#include "core/records/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class Button;
class Image;

/// One cat at one level in the collection. Fielding that cat for the first time leaves a gift here.
/// Its object carries the image and the button; child 0 is the gift marker.
class CollectionItem : public Behaviour {
public:
    static constexpr int GoldPerLevel = 50;

    ItemType type{};
    int level = 1;
    Sprite LockedSprite;
    Sprite UnlockedSprite;
    Sprite GiftSprite;

    void UpdateInfo();
    void GiveGift();

protected:
    void OnFirstFrame() override;

private:
    Ref<Image> m_image;
    Ref<Button> m_button;
};
