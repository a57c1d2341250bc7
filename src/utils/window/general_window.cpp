/*
 * Gives the window a half-second fade as its animation and can refill its button list from the
 * objects below it.
 */
#include "utils/window/general_window.h"

#include "platform/ui/button.h"
#include "utils/editor_helper.h"
#include "utils/window/fading_animations.h"

namespace Utils::Window {

void GeneralWindow::GetButtons() {
    // Emptied first, so that a repeated call lists no button twice.
    Buttons.clear();
    for (Button* button : Object().FindAll<Button>())
        if (button->Object().IsShown()) Buttons.emplace_back(button);
    EditorHelper::Save(Object());
    EditorHelper::SaveScene(Object());
}

void GeneralWindow::OnInitialized() { animation = FadeAnimationWindow::Instance(*this); }

}  // namespace Utils::Window
