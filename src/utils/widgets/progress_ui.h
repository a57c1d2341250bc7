#pragma once

#include "platform/timing/tween.h"
#include "utils/ui_rect_base.h"

#include <utility>

namespace Utils {

/// A progress bar with a shadow bar that can run ahead of it or trail behind. It starts empty.
class ProgressUI : public UIRectBase {
public:
    /// As wide as the full bar.
    Ref<SceneObject> WidthTarget;
    Ref<Image> Bar;
    Ref<Image> BarShadow;
    /// Resizes the bars instead of filling their images.
    bool IsWidth = false;
    /// Stretches `ToScale` sideways along with the main image's fill.
    bool HasRelative = false;
    Ref<SceneObject> ToScale;

    /// Only the first call counts.
    void Init();

    virtual float FillAmount() const { return GetFill(); }
    virtual void SetFillAmount(float value);
    /// The value is not limited to 0..1.
    virtual void SetFill(float value);
    /// The shadow glides to `value`, and then the main bar. The tweens come back in that order.
    virtual std::pair<Tween, Tween> DoFill(float value, float duration);
    /// The main bar glides first, and then the shadow.
    virtual std::pair<Tween, Tween> DoFillShadowLast(float value, float duration);

    float GetFill() const;
    /// The size of `bar` when it shows `value`.
    Vec2 GetWidth(const SceneObject& bar, float value) const;

protected:
    void OnFirstFrame() override { Init(); }

    float Width = 0;

private:
    Tween Glide(Image& bar, float value, float duration);
    void ScaleWithBar();

    bool _inited = false;
};

}  // namespace Utils
