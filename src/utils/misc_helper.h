#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/particles.h"
#include "platform/timing/tween.h"

#include <glm/fwd.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Material;
class Text;

/// Small operations on numbers, vectors, colours and texts. Those on collections are in
/// misc_collections.h.
namespace Utils::MiscHelper {

// Numbers

/// `min` wins when the bounds cross.
template <class Number> constexpr Number Cap(Number number, Number min, Number max) {
    return std::max(std::min(number, max), min);
}

/// Throws when the bounds cross.
int Clamp(int value, int min, int max);
float Clamp(float value, float min, float max);
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
/// The nearest integer, halves to the even one.
int ToInt(float value);
/// The span's one value, or a whole number drawn from it, both ends included.
int GetConstant(ParticleStyle::Span span);
/// A bit for each named layer. A name that no layer has sets bit 31.
int CombineLayers(const std::vector<std::string>& names);

// Vectors

glm::quat Euler(Vec3 degrees);
Vec3 SetAllVector(Vec3 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z);
inline Vec3 SetX(Vec3 vector, float x) { return SetAllVector(vector, x, {}, {}); }
inline Vec3 SetY(Vec3 vector, float y) { return SetAllVector(vector, {}, y, {}); }
inline Vec3 SetZ(Vec3 vector, float z) { return SetAllVector(vector, {}, {}, z); }
inline Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
inline Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }
void RefLerp(Vec3& vector, Vec3 to, float time);

std::vector<Vec2> GetCircleCircumferencePoints(Vec2 center, float radius, int count);
/// Spread evenly over the disc's area.
std::vector<Vec2> GetCircleRandomPoints(Vec2 center, float radius, int count);

/// A point of an arc that is `jumpHeight` above the straight line at time 0.5.
Vec3 CalcJumpVector(Vec3 from, Vec3 to, float time, Vec3 upVector, float jumpHeight);
Tween JumpTween(SceneObject& object, Vec3 endValue, Vec3 upVector, float jumpHeight, float duration);

// Colours and texts

void SafeText(Text& label, std::string_view text);
/// For images, sprites, texts and lines alike.
void FadeAlpha(Drawable& drawable, float alpha);
void FadeAlpha(Material& material, float alpha);
void FadeAlpha(CanvasGroup& group, float alpha);
constexpr Color FadeAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace Utils::MiscHelper
