#pragma once

#include "platform/scene/scene_object.h"
#include "platform/storage/preferences.h"

/// Until the first wave the table and the board stand closer together, to shorten the first drags.
namespace GridLayoutShift {

inline constexpr auto PivotKey = "_pivot";
inline constexpr auto ScrollKey = "_scroll";

inline void Apply(SceneObject& gridPivot, SceneObject& scrollView) {
    Preferences::SetFloat(PivotKey, gridPivot.AnchoredPosition().y);
    Preferences::SetFloat(ScrollKey, scrollView.AnchoredPosition().y);
    gridPivot.SetAnchoredPosition({0, -40});
    scrollView.SetAnchoredPosition({0, 250});
}

inline void Undo(SceneObject& gridPivot, SceneObject& scrollView) {
    gridPivot.SetAnchoredPosition({0, Preferences::GetFloat(PivotKey)});
    scrollView.SetAnchoredPosition({0, Preferences::GetFloat(ScrollKey)});
}

}  // namespace GridLayoutShift
