#pragma once

#include "platform/base/geometry.h"

class Image;
class SceneObject;

/// Small helpers of the game's rules.
namespace M_Utils {

/// A unit vector; zero in the rare case that the draw is too short to have a direction.
Vec2 RandomDirVector2D();
Vec3 RandomDirVector3D();
/// A point on the band that is `width` wide, centred on x = 0, at y = `height`.
Vec2 RandomPosVector2D(float width, float height);

bool IsCloserThen(Vec2 myPos, Vec2 pos, float distance);
bool IsCloserThen(const SceneObject& first, const SceneObject& second, float distance);
bool IsCloserThen(const SceneObject& first, Vec2 second, float distance);
/// Measures to the base's horizontal line, not to its centre.
bool IsCloseToBase(const SceneObject& first, float distance);

/// Copies the layout of a whole tree. The source must have at least the structure of the target.
void CopyRectTransform(SceneObject& target, const SceneObject& source);

/// What stands lower on the field is drawn in front.
int GetSortingOrder(const SceneObject& transform);

/// The tutorials' spotlight.
void StartFadeFocus(Image& image, bool getImage);
void StopFadeFocus();

constexpr int ToInt(bool value) { return value ? 1 : 0; }
constexpr bool ToBool(int value) { return value > 0; }

}  // namespace M_Utils
