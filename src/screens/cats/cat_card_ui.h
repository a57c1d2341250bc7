#pragma once

#include "core/records/enums.h"
#include "platform/scene/behaviour.h"

class Image;
class Text;

/// One cat's card on the roster. Its object carries the button.
class CatCardUI : public Behaviour {
public:
    ItemType _type{};
    Ref<Text> _levelText;
    Ref<Image> _fillbar;
    Ref<Text> _cardAmountTextU;
    Ref<SceneObject> _alertIcon;

    void UpdateInfo();
    static void OpenMyInfo(ItemType type);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
