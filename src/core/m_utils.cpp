/*
 * Helpers for random positions, distance tests, layout copying and draw order, plus two calls
 * passed on to the tutorials' focus object. They keep no state of their own, but the base check
 * and the fade calls go through an `Instance`, which must exist by then.
 */
#include "core/m_utils.h"

#include "battle/base/base.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "tutorials/kit/fade_focus.h"

namespace M_Utils {

Vec2 RandomDirVector2D() { return Direction(Random().InsideUnitCircle()); }

Vec3 RandomDirVector3D() { return {RandomDirVector2D(), 0}; }

Vec2 RandomPosVector2D(float width, float height) { return {Random().Float(-width / 2, width / 2), height}; }

// The limit itself counts as close: with a distance of 2, points exactly 2 apart give true.
bool IsCloserThen(Vec2 myPos, Vec2 pos, float distance) { return distance >= glm::distance(myPos, pos); }

bool IsCloserThen(const SceneObject& first, const SceneObject& second, float distance) {
    return distance >= glm::distance(first.Position3(), second.Position3());
}

// The point is placed at z = 0, so the object's own z adds to the measured distance.
bool IsCloserThen(const SceneObject& first, Vec2 second, float distance) {
    return distance >= glm::distance(first.Position3(), Vec3{second, 0});
}

// The compared point borrows the object's own x, so a sideways offset from the base never counts.
bool IsCloseToBase(const SceneObject& first, float distance) {
    return IsCloserThen(first, Vec2{first.Position().x, Base::Instance->Object().Position().y}, distance);
}

void CopyRectTransform(SceneObject& target, const SceneObject& source) {
    if (target.HasRect()) {
        target.SetRect(source.GetRect());
        target.SetRotation(source.Rotation());
        target.SetScale(source.Scale());
    }
    // Children are paired by index and counted on the target, even below a node without a rect;
    // further children of the source are ignored.
    for (int i = 0; i < target.ChildCount(); ++i) CopyRectTransform(target.Child(i), source.Child(i));
}

// A y of 1.5 gives -150 and a y of -2 gives 200.
int GetSortingOrder(const SceneObject& transform) { return WholePart(transform.Position().y * -100); }

void StartFadeFocus(Image& image, bool getImage) {
    FadeFocus::Instance->StartFocus(image, getImage, Vec2{0});
}

void StopFadeFocus() { FadeFocus::Instance->StopFocus(); }

}  // namespace M_Utils
