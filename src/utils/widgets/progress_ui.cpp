/*
 * Shows one value on two bars, either as image fill or as a share of the full width. That width is
 * read once, on first use, and both the direct setters and the tweens make sure of it.
 */
#include "utils/widgets/progress_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <utility>

namespace Utils {

void ProgressUI::Init() {
    // The flag goes up before `SetFill` calls back into this method, which would otherwise recurse
    // without end.
    if (std::exchange(_inited, true)) return;
    Width = WidthTarget->Size().x;
    SetFill(0);
}

void ProgressUI::SetFillAmount(float value) {
    Init();
    SetFill(value);
}

void ProgressUI::SetFill(float value) {
    Init();
    for (const Ref<Image>& bar : {Bar, BarShadow}) {
        if (IsWidth)
            bar->Object().SetSize(GetWidth(bar->Object(), value));
        else
            bar->fill = value;
    }
    if (!IsWidth) ScaleWithBar();
}

std::pair<Tween, Tween> ProgressUI::DoFill(float value, float duration) {
    // The delay equals the first glide, so a duration of 0.5 takes 1 second in all.
    return {Glide(*BarShadow, value, duration), Glide(*Bar, value, duration).Delay(duration)};
}

std::pair<Tween, Tween> ProgressUI::DoFillShadowLast(float value, float duration) {
    return {Glide(*Bar, value, duration), Glide(*BarShadow, value, duration).Delay(duration)};
}

float ProgressUI::GetFill() const {
    if (!IsWidth) return Bar->fill;
    // Before the width has been read it is zero, and the bar counts as empty.
    return Width != 0 ? Bar->Object().Size().x / Width : 0;
}

Vec2 ProgressUI::GetWidth(const SceneObject& bar, float value) const { return {Width * value, bar.Size().y}; }

Tween ProgressUI::Glide(Image& bar, float value, float duration) {
    Init();
    // Unlike `SetFill`, a glide is limited: 1.3 ends at 1.
    value = std::clamp(value, 0.0F, 1.0F);
    if (IsWidth) return Tween::Size(bar.Object(), GetWidth(bar.Object(), value), duration);
    Tween fill = Tween::Fill(bar, value, duration);
    // Only the main bar's fill sets the relative scale, so the shadow's tween needs no update
    // hook.
    if (&bar == Bar.Get()) fill.OwnedBy(*this).OnUpdate([this] { ScaleWithBar(); });
    return fill;
}

void ProgressUI::ScaleWithBar() {
    if (HasRelative) ToScale->SetScale({Bar->fill, 1});
}

}  // namespace Utils
