#pragma once

#include "core/records/enums.h"
#include "platform/base/event.h"
#include "screens/ui_panel.h"
#include "utils/generic_info.h"

#include <vector>

/// The prompt for an item that is locked behind an advertisement. It grants nothing: the caller's
/// closing action decides what becomes of the item.
class ToGetPanelUI : public UIPanel {
public:
    std::vector<GenericInfo<ItemType, Ref<SceneObject>>> _listOfVisuals;

    /// The actions replace those of an earlier call.
    void OpenPanel(ItemType type, Action onRewarded, Action onClose);
    void Close() override;
    /// The watch button.
    void GetRewarded() { Close(); }

private:
    Action _onRewarded;
    Action _onClose;
};
