/*
 * Draws a polygon's path as a closed loop of segments, in the space of the polygon's own object.
 */
#include "utils/developer/collider_renderer.h"

namespace Utils {

void ColliderRenderer::OnDrawMarkers(MarkerPen& pen) {
    if (!_collider) return;
    const std::vector<Vec2>& path = _collider->path;
    pen.color = pathColor;
    pen.space = {_collider->Object().ToWorld(), _collider->Object().Position3().z};
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 corner{path[index], 0};
        // The remainder joins the last corner to the first: of four corners, index 3 leads to 0.
        pen.Draw(Marker::Segment{corner, {path[(index + 1) % path.size()], 0}});
        if (ShowNumbers) pen.Draw(Marker::Label{corner, std::to_string(index)});
    }
}

}  // namespace Utils
