/*
 * Paints a path as one separate sprite box per leg, after bringing its world positions into the
 * object's own units.
 */
#include "platform/render/line.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

void Line::Draw(Painter& painter) const {
    std::vector<Vec2> followed;
    for (const auto& object : through)
        if (object) followed.push_back(object->Position());
    // Followed objects that are gone drop out and their neighbours are joined directly; if all are
    // gone nothing is drawn, as `points` counts only while `through` is empty.
    const auto& path = through.empty() ? points : followed;

    const Affine toLocal = Object().ToWorld().Inverse();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = toLocal(path[i - 1]);
        const Vec2 leg = toLocal(path[i]) - from;
        painter.Paint(sprite, {{0, -width / 2}, {glm::length(leg), width / 2}},
                      {.color = color, .glows = glows, .placement = Affine::Of(from, Vec2{1}, AngleOf(leg))});
    }
}
