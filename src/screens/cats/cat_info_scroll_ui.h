#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <vector>

class ItemInfoPanelUI;
class ScrollView;

/// The settings of a level scroller for the item info. All four levels fit on the sheet, so it stands idle.
class CatInfoScrollUI : public Behaviour {
public:
    float _speed = 0;
    float _scaleSpeed = 0;
    float _scaleSize = 0;
    Ref<ScrollView> _scrollbar;
    Ref<ItemInfoPanelUI> _itemInfoPanelUI;
    float _distance = 0;
    std::vector<float> _pos;
    std::vector<Ref<SceneObject>> _child;
    int _selected = 0;
    bool isOpened = false;
    Vec2 _mousePosStart{0};
    Vec2 _mousePosEnd{0};

    void SelectLevel(int lvl) { _selected = lvl; }
};
