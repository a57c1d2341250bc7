/*
 * Fades windows in and out, some with a moving panel. The base class fixes the order of opening
 * and closing; subclasses choose which alpha is driven, through `Alpha`, and how the panel moves,
 * through `MovePanel`. The fade tween alone ends the animation, while the panel's tweens just run
 * beside it.
 */
#include "utils/window/fading_animations.h"

#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "utils/timing/tween_helper.h"
#include "utils/window/fade_adapter.h"
#include "utils/window/window.h"

#include <array>

namespace Utils::Window {
namespace {

struct BubbleStep {
    float scale;
    float shareOfTime;
    Ease ease;
};

// The shares add up to 1, so the wobble lasts as long as the fade: 0.375 seconds split into 0.1,
// 0.2 and 0.075.
constexpr std::array<BubbleStep, 3> BubbleSteps{
    {{1.05F, 4.0F / 15, Ease::InQuad}, {0.975F, 8.0F / 15, Ease::OutQuad}, {1, 3.0F / 15, Ease::OutQuad}}};

}  // namespace

void FadingAnimation::Open() {
    const AlphaAccess alpha = Alpha();
    // Cleared before the window is shown, or it would appear at the alpha it had before.
    alpha.set(0);
    BeginOpening();
    MovePanel();
    OpenBy(Tween::Value(_window, 0, _alpha, _time, alpha.set));
}

void FadingAnimation::Close() {
    const AlphaAccess alpha = Alpha();
    // Starts from the alpha of the moment and not from `_alpha`, so a window at 0.6 fades from 0.6
    // without a jump.
    CloseBy(Tween::Value(_window, alpha.current, 0, _time, alpha.set));
}

void FadingAnimation::JumpToOpen() {
    Alpha().set(_alpha);
    SetShown(true);
}

FadingAnimation::AlphaAccess FadingAnimation::Alpha() const {
    // The setter captures the group and not this animation, which may be replaced while the tween
    // still calls it.
    return {_window.group->alpha, [group = _window.group](float alpha) { group->alpha = alpha; }};
}

FadingAnimation::AlphaAccess FadingAnimation::AdapterAlpha() const {
    return {_window.Adapter->GetAlpha(),
            [adapter = _window.Adapter](float alpha) { adapter->SetAlpha(alpha); }};
}

std::unique_ptr<FadeAnimationWindow> FadeAnimationWindow::Instance(Window& window) {
    constexpr float FadeTime = 0.5F;
    return std::make_unique<FadeAnimationWindow>(window, FadeTime, 1);
}

std::unique_ptr<FadeScaleAnimation> FadeScaleAnimation::Instance(Window& window, float time) {
    return std::make_unique<FadeScaleAnimation>(window, time, 1);
}

std::unique_ptr<FadeScaleAnimation> FadeScaleAnimation::Instance(Window& window, float alpha,
                                                                 bool /*isAlpha*/) {
    return std::make_unique<FadeScaleAnimation>(window, DefaultTime, alpha);
}

std::unique_ptr<FadeScaleAnimation> FadeScaleAnimation::Instance(Window& window, Vec2 start) {
    auto animation = Instance(window);
    animation->_start = start;
    return animation;
}

FadingAnimation::AlphaAccess FadeScaleAnimation::Alpha() const {
    return _window.Adapter ? AdapterAlpha() : FadingAnimation::Alpha();
}

void FadeScaleAnimation::MovePanel() const {
    // Closing does not touch the scale, so each opening has to set the starting one again.
    _window.windowPanel->SetScale(_start);
    TweenHelper::Capture(Play(Tween::Scale(*_window.windowPanel, 1, _time)));
}

std::unique_ptr<FadeBubbleScaleAnimation> FadeBubbleScaleAnimation::Instance(Window& window, float time) {
    return std::make_unique<FadeBubbleScaleAnimation>(window, time, 1);
}

std::unique_ptr<FadeBubbleScaleAnimation> FadeBubbleScaleAnimation::Instance(Window& window, float alpha,
                                                                             bool /*isAlpha*/) {
    return std::make_unique<FadeBubbleScaleAnimation>(window, DefaultTime, alpha);
}

void FadeBubbleScaleAnimation::ApplyAdditionalFade(CanvasGroup* fade) {
    if (fade != nullptr) _additionalFade.emplace_back(fade);
}

FadingAnimation::AlphaAccess FadeBubbleScaleAnimation::Alpha() const {
    // With neither, the setter does nothing, but the fade tween still runs and its completion
    // still ends the animation.
    if (!_window.group && !_window.Adapter) {
        Log::Error("Group and Adapter is null");
        return {0, [](float) {}};
    }
    const AlphaAccess own = _window.group ? FadingAnimation::Alpha() : AdapterAlpha();
    // Holds a copy of the list, so a group added during a fade joins only from the next one.
    const auto setAll = [setOwn = own.set, others = _additionalFade](float alpha) {
        setOwn(alpha);
        for (const Ref<CanvasGroup>& other : others)
            if (other) other->alpha = alpha;
    };
    return {own.current, setAll};
}

void FadeBubbleScaleAnimation::MovePanel() const {
    SceneObject& panel = *_window.windowPanel;
    panel.SetScale(1);
    float startsAt = 0;
    for (const auto& [scale, shareOfTime, ease] : BubbleSteps) {
        Play(Tween::Scale(panel, scale, _time * shareOfTime)).Delay(startsAt).EaseBy(ease);
        // Each step waits for those before it: with 0.375 seconds the delays are 0, 0.1 and 0.3.
        startsAt += _time * shareOfTime;
    }
}

}  // namespace Utils::Window
