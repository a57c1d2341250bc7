#include "screens/dialogs/to_get_panel_ui.h"

void ToGetPanelUI::OpenPanel(ItemType type, Action onRewarded, Action onClose) {
    _onRewarded = std::move(onRewarded);
    _onClose = std::move(onClose);
    UIPanel::Open();
    for (const auto& [kind, picture] : _listOfVisuals) picture->SetActive(kind == type);
}

void ToGetPanelUI::Close() {
    // A copy, since the action may open the prompt anew.
    if (const Action onClose = _onClose) onClose();
    UIPanel::Close();
}
