#pragma once

#include "core/records/enums.h"
#include "platform/render/sprite.h"
#include "screens/ui_panel.h"
#include "utils/generic_info.h"

#include <map>
#include <vector>

class Image;

/// Room for a page about each cat's ultimate. Nothing opens it yet.
class UltimateTutorial : public UIPanel {
public:
    Ref<Image> _board;
    std::vector<GenericInfo<ItemType, Sprite>> _catsInfo;
    std::map<ItemType, Sprite> _catSprites;
    bool IsGridPanel = false;

    void OpenTutorial(ItemType /*type*/) {}
};
