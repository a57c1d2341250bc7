/*
 * Looks up the image and the canvas group once, then reads and writes alpha through whichever
 * exists, the image first.
 */
#include "utils/window/fade_adapter.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

#include <stdexcept>
#include <utility>

namespace Utils::Window {

void FadeAdapter::Init() {
    if (std::exchange(_inited, true)) return;
    _image = Object().Find<Image>();
    _group = Object().Find<CanvasGroup>();
}

Tween FadeAdapter::Fade(float to, float time) {
    // The starting alpha is read at this call, not when the tween begins to move.
    return Tween::Value(*this, GetAlpha(), to, time, [this](float alpha) { SetAlpha(alpha); });
}

void FadeAdapter::OnCreate() {
    Init();
    ReadyNotifier::OnCreate();
}

// Looks things up on demand, so alpha works even before the creation hook.
float& FadeAdapter::Alpha() {
    Init();
    if (_image) return _image->color.a;
    if (_group) return _group->alpha;
    throw std::logic_error("Not implemented");
}

}  // namespace Utils::Window
