#pragma once

#include "utils/window/window.h"

namespace Utils::Window {

/// A window that fades in and out and locks a list of buttons.
class GeneralWindow : public Window {
public:
    std::vector<Ref<Button>> Buttons;

    /// For the editor: lists the shown buttons of this tree, and saves the scene.
    void GetButtons();

protected:
    std::vector<Ref<Button>> ButtonsToDisable() const override { return Buttons; }
    void OnInitialized() override;
};

}  // namespace Utils::Window
