#pragma once

#include "utils/window/display_animation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Utils::Window {

/// Base of the animations that fade in and out. The panel moves only while it opens.
class FadingAnimation : public DisplayAnimation {
public:
    FadingAnimation(Window& window, float time, float alpha)
        : DisplayAnimation(window), _time(time), _alpha(alpha) {}

    void Open() override;
    void Close() override;
    void JumpToOpen() override;

protected:
    struct AlphaAccess {
        float current;
        std::function<void(float)> set;
    };

    /// By default that of the window's canvas group.
    virtual AlphaAccess Alpha() const;
    AlphaAccess AdapterAlpha() const;
    virtual void MovePanel() const {}

    float _time;
    /// Of the open window.
    float _alpha;
};

class FadeAnimationWindow : public FadingAnimation {
public:
    using FadingAnimation::FadingAnimation;

    static std::unique_ptr<FadeAnimationWindow> Instance(Window& window);
};

/// Grows while it fades in. It prefers the window's adapter to its canvas group.
class FadeScaleAnimation : public FadingAnimation {
public:
    static constexpr float DefaultTime = 0.5F;

    using FadingAnimation::FadingAnimation;

    static std::unique_ptr<FadeScaleAnimation> Instance(Window& window, float time = DefaultTime);
    /// The flag is not read: it only tells an alpha from a time.
    static std::unique_ptr<FadeScaleAnimation> Instance(Window& window, float alpha, bool isAlpha);
    static std::unique_ptr<FadeScaleAnimation> Instance(Window& window, Vec2 start);

protected:
    AlphaAccess Alpha() const override;
    void MovePanel() const override;

private:
    /// The scale that it grows from.
    Vec2 _start{0};
};

/// Wobbles while it fades in. It prefers the window's canvas group to its adapter.
class FadeBubbleScaleAnimation : public FadingAnimation {
public:
    static constexpr float DefaultTime = 0.375F;

    using FadingAnimation::FadingAnimation;

    static std::unique_ptr<FadeBubbleScaleAnimation> Instance(Window& window, float time = DefaultTime);
    /// The flag is not read: it only tells an alpha from a time.
    static std::unique_ptr<FadeBubbleScaleAnimation> Instance(Window& window, float alpha, bool isAlpha);

    /// Fades this group along with the window. Null is ignored.
    void ApplyAdditionalFade(CanvasGroup* fade);

protected:
    AlphaAccess Alpha() const override;
    void MovePanel() const override;

private:
    std::vector<Ref<CanvasGroup>> _additionalFade;
};

}  // namespace Utils::Window
