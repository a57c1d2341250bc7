/*
 * Opens and closes the bubbles and remembers the current one, so that opening another closes it
 * first. A mouse press over `Panel` closes it too. While the tutorial runs, `Hide` does nothing.
 */
#include "skill_tree/node_popup_manager.h"

#include "core/events_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "platform/ui/canvas.h"
#include "skill_tree/node_popup.h"

namespace SkillTree::UI {
namespace {

constexpr float MoveSeconds = 0.4F;
constexpr float FadeSeconds = 0.2F;

void Animate(NodePopup& popup, bool opens) {
    const float amount = opens ? 1 : 0;
    // Ends a movement still under way, which would otherwise pull against the new one when a
    // bubble is closed while opening.
    Tween::KillAllOf(*popup.Target);
    Tween::KillAllOf(*popup.CanvasGroup);
    Tween::Scale(*popup.Target, amount, MoveSeconds);
    Tween::MoveLocal(*popup.Target, (opens ? popup.To : popup.From)->LocalPosition(), MoveSeconds);
    Tween::Fade(*popup.CanvasGroup, amount, FadeSeconds);
    // Switched at once, so a closing bubble stops taking clicks before it has faded.
    popup.CanvasGroup->catchesPointer = opens;
}

}  // namespace

void NodePopupManager::OnCreate() {
    Instance = this;
    EventsManager::OnTalentTreeTutorialStart.Add(this, &NodePopupManager::DisableHiding);
    EventsManager::OnTalentTreeTutorialComplete.Add(this, &NodePopupManager::EnableHiding);
}

void NodePopupManager::OnFrame() {
    if (_currentPopup && _mouseEvents.IsMousePressed() && _mouseEvents.IsMouseOver(Panel))
        Hide(*_currentPopup);
}

void NodePopupManager::Show(NodePopup& popup) {
    if (_currentPopup && _currentPopup.Get() != &popup) Hide(*_currentPopup);
    _currentPopup = popup;
    // Must precede the animation, which grows the body from the state set here.
    popup.Init();
    Animate(popup, true);
}

void NodePopupManager::Hide(NodePopup& popup) {
    if (_disabledHiding) return;
    if (_currentPopup.Get() == &popup)
        _currentPopup = nullptr;
    else
        Log::Info("WARNING: current popup is not given popup");
    Animate(popup, false);
    // Keeps the bubble's own flag in step when the manager closes it, so the next click opens it
    // again.
    popup.ChangeState(false);
}

}  // namespace SkillTree::UI
