/*
 * Moves a spotlight from the whole screen down to one image. StartFocus sets the look and starts a
 * one-second glide, whose every step calls CloseIn to blend size, pivot and position towards the
 * target.
 */
#include "tutorials/kit/fade_focus.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace {

const Vec2 WideOpen{4320, 8880};
constexpr float CloseInSeconds = 1;

}  // namespace

void FadeFocus::StartFocus(Image& focusImage, bool getImage, Vec2 sizeDefltaOffset) {
    _focuser->Object().SetActive(true);
    _focuser->sprite = getImage ? focusImage.sprite : Sprite{};
    _focuser->style = focusImage.style;

    SceneObject& target = focusImage.Object();
    const auto step = [this, &target, sizeDefltaOffset](float progress) {
        CloseIn(target, sizeDefltaOffset, progress);
    };
    // Opens the light wide at once, so that it does not first show at the size and place of its
    // last use.
    step(0);
    // StopFocus merely hides the light, so an older glide may still be running and would pull it
    // towards its own target.
    _glide.Kill();
    _glide = Tween::Value(*this, 0, 1, CloseInSeconds, step).EaseBy(_ease).OwnedBy(target);
}

void FadeFocus::StopFocus() { _focuser->Object().SetActive(false); }

// The target is measured afresh at each step, because it may still be growing or sliding into place.
void FadeFocus::CloseIn(const SceneObject& target, Vec2 margin, float progress) const {
    SceneObject& light = _focuser->Object();
    // Converts the size to the light's own scale: a width of 100 at stretch 2 becomes 400 for a
    // light at stretch 0.5.
    const Vec2 size = target.Size() * target.ToWorld().Stretch() / light.ToWorld().Stretch();
    light.SetSize(glm::mix(WideOpen, size + margin, progress));
    light.SetPivot(glm::mix(Anchor::Centre, target.Pivot(), progress));
    light.SetPosition(glm::mix(Screen::Size() * 0.5F, target.Position(), progress));
}
