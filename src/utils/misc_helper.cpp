#include "utils/misc_helper.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Utils::MiscHelper {
namespace {

constexpr float FullTurn = 6.2831855F;

Vec2 OnCircle(Vec2 center, float radius, float radians) {
    return center + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

}  // namespace

int Clamp(int value, int min, int max) {
    if (max < min) throw std::invalid_argument(fmt::format("'{}' cannot be greater than {}", min, max));
    return std::clamp(value, min, max);
}

float Clamp(float value, float min, float max) { return value < min ? min : std::min(value, max); }

int ToInt(float value) { return WholePart(RoundHalfEven(value)); }

int GetConstant(ParticleStyle::Span span) {
    return span.min == span.max ? ToInt(span.min) : ::Random().Int(ToInt(span.min), ToInt(span.max) + 1);
}

int CombineLayers(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const std::string& name : names) mask |= 1U << (static_cast<unsigned>(Layers::NumberOf(name)) % 32);
    return static_cast<int>(mask);
}

glm::quat Euler(Vec3 degrees) { return glm::quat{glm::radians(degrees)}; }

Vec3 SetAllVector(Vec3 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

void RefLerp(Vec3& vector, Vec3 to, float time) { vector += (to - vector) * std::clamp(time, 0.0F, 1.0F); }

std::vector<Vec2> GetCircleCircumferencePoints(Vec2 center, float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            OnCircle(center, radius, static_cast<float>(i) * FullTurn / static_cast<float>(count)));
    return points;
}

std::vector<Vec2> GetCircleRandomPoints(Vec2 center, float radius, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float angle = ::Random().Float(0, FullTurn);
        points.push_back(OnCircle(center, std::sqrt(::Random().Float(0, 1)) * radius, angle));
    }
    return points;
}

Vec3 CalcJumpVector(Vec3 from, Vec3 to, float time, Vec3 upVector, float jumpHeight) {
    const float height = (4 * time - 4 * time * time) * jumpHeight;
    return from + (to - from) * time + Direction(upVector) * height;
}

Tween JumpTween(SceneObject& object, Vec3 endValue, Vec3 upVector, float jumpHeight, float duration) {
    return Tween::Value(object, 0, 1, duration, [=, &object, start = object.Position3()](float time) {
        object.SetPosition3(CalcJumpVector(start, endValue, time, upVector, jumpHeight));
    });
}

void SafeText(Text& label, std::string_view text) {
    if (label.text != text) label.text = text;
}

void FadeAlpha(Drawable& drawable, float alpha) { drawable.color.a = alpha; }

void FadeAlpha(Material& material, float alpha) { material.color.a = alpha; }

void FadeAlpha(CanvasGroup& group, float alpha) { group.alpha = alpha; }

}  // namespace Utils::MiscHelper
