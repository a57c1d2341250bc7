/*
 * Finds the UI objects under a point and turns pointer state into handler calls. A press fixes a
 * press target and a drag target, which may differ, and later movement and the release go to these
 * two wherever the pointer is. Within a frame the press or movement comes first, then the release,
 * then the wheel, which goes to whatever is under the pointer.
 */
#include "platform/ui/pointer.h"

#include "platform/base/guard.h"
#include "platform/input/input_state.h"
#include "platform/render/draw_order.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <utility>

namespace {

/// In pixels.
constexpr float DragThreshold = 8;

/// The nearest object with a running `Handler`, from the topmost hit upwards.
template <class Handler> SceneObject* HandlerAt(Vec2 point) {
    // Only the topmost hit and its ancestors are searched, so an object without a handler still
    // blocks those beneath it.
    const auto hits = UiObjectsAt(point);
    const auto handles = [](const auto& b) {
        return b->IsRunning() && dynamic_cast<Handler*>(b.get()) != nullptr;
    };
    for (SceneObject* object = hits.empty() ? nullptr : hits.front(); object != nullptr;
         object = object->Parent())
        if (std::ranges::any_of(object->Behaviours(), handles)) return object;
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
    // A handler may destroy the object or change its behaviours, so both are checked again before
    // each step instead of holding an iterator. Handlers that are not running are told too;
    // `ScrollView` checks that for itself.
    for (std::size_t i = 0; object && !object->IsBeingDestroyed() && i < object->Behaviours().size(); ++i)
        if (auto* handler = dynamic_cast<Handler*>(object->Behaviours()[i].get()))
            Guarded(object->name, [&] { (handler->*method)(argument); });
}

}  // namespace

std::vector<SceneObject*> UiObjectsAt(Vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (const auto& [drawable, state, isOnScreenCanvas, order] : InDrawOrder(DrawPurpose::Pointing)) {
        SceneObject& object = drawable->Object();
        const Affine& toScreen = object.ToWorld();
        // A transform scaled to zero has no inverse, so the determinant is tested before `Inverse`
        // is used.
        if (drawable->IsRunning() && toScreen.Determinant() != 0 &&
            (!state.clip || state.clip->Contains(screenPoint)) &&
            drawable->Catches(toScreen.Inverse()(screenPoint)))
            hits.push_back(&object);
    }
    std::ranges::reverse(hits);
    return hits;
}

void PointerRouter::Route(const InputState& input) {
    const bool moved = std::exchange(_event.position, input.pointer) != input.pointer;
    // The last movement is delivered before the release, so a drag ends where the pointer was let
    // go.
    if (input.pressed)
        Press();
    else if (moved && (input.held || input.released))
        Move();
    if (input.released) Release(input.cancelled);
    if (input.wheel != 0) Tell(HandlerAt<DragHandler>(input.pointer), &DragHandler::OnWheel, input.wheel);
}

void PointerRouter::Press() {
    _event.pressPosition = _event.position;
    _pressed = HandlerAt<PressHandler>(_event.position);
    _dragged = HandlerAt<DragHandler>(_event.position);
    _isDragging = _hasLeft = false;
    Tell(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Move() {
    // Moving from (100, 100) to (105, 106) is about 7.8 pixels and starts nothing; (106, 106) is
    // about 8.5 and does. That same frame then also gets its first `OnDrag`.
    if (_dragged && !_isDragging && glm::distance(_event.position, _event.pressPosition) >= DragThreshold) {
        _isDragging = true;
        // A button in a list lets go once the list starts to slide.
        if (_pressed != _dragged) Leave();
        Tell(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    if (_isDragging) Tell(_dragged, &DragHandler::OnDrag, _event);
    if (_pressed && !_hasLeft && HandlerAt<PressHandler>(_event.position) != _pressed.Get()) Leave();
}

void PointerRouter::Leave() {
    // The flag limits a press to one exit call, even if the pointer comes back and leaves again.
    if (!std::exchange(_hasLeft, true)) Tell(_pressed, &PressHandler::OnPointerExit, _event);
}

void PointerRouter::Release(bool cancelled) {
    const auto pressed = std::exchange(_pressed, nullptr);
    const auto dragged = std::exchange(_dragged, nullptr);
    // Decided before `OnPointerUp`, whose handler may move or destroy what is under the pointer.
    // `_hasLeft` plays no part: leaving and returning without a drag still clicks.
    const bool isClick =
        pressed && !cancelled && !_isDragging && HandlerAt<PressHandler>(_event.position) == pressed.Get();
    Tell(pressed, &PressHandler::OnPointerUp, _event);
    if (isClick) Tell(pressed, &PressHandler::OnPointerClick, _event);
    if (_isDragging) Tell(dragged, &DragHandler::OnEndDrag, _event);
}
