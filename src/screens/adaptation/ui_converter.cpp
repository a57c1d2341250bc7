/*
 * Walks a live tree and a template side by side and applies one of two copy steps, for placement
 * or for looks, to each pair of objects.
 */
#include "screens/adaptation/ui_converter.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace {

using Copy = void (*)(SceneObject& target, const SceneObject& source);

void CopyTree(SceneObject& target, const SceneObject& source, Copy copy) {
    if (target.tag == "Uncheck") return;
    copy(target, source);
    // Children beyond the shorter list keep what they have: with 5 live and 3 in the template, the
    // last 2 are untouched.
    for (int i = 0; i < std::min(target.ChildCount(), source.ChildCount()); ++i)
        CopyTree(target.Child(i), source.Child(i), copy);
}

void CopyPlacement(SceneObject& target, const SceneObject& source) {
    if (auto* part = target.Find<UIPart>()) {
        // The template must carry a UIPart wherever the target does; its startPos replaces the one
        // the target has.
        const auto& model = source.Get<UIPart>();
        part->startPos = model.startPos;
        part->scale = model.scale;
        part->upLength = model.upLength;
    }
    if (target.HasRect())
        target.SetRect(source.GetRect());
    else
        target.SetLocalPosition(source.LocalPosition());
    target.SetScale(source.Scale());
    target.SetRotation(source.Rotation());
}

void CopyLook(SceneObject& target, const SceneObject& source) {
    auto* image = target.Find<Image>();
    const auto* model = source.Find<Image>();
    // Pairs without an image on both sides are passed over, but their children are still visited.
    if (image == nullptr || model == nullptr) return;
    image->sprite = model->sprite;
    image->color = model->color;
    image->style = model->style;
}

}  // namespace

void UIConverter::CopyRectTransform(SceneObject& target, const SceneObject& source) {
    CopyTree(target, source, CopyPlacement);
}

void UIConverter::CopyImage(SceneObject& target, const SceneObject& source) {
    CopyTree(target, source, CopyLook);
}

void UIPart::Initialize() { startPos = Object().AnchoredPosition(); }
