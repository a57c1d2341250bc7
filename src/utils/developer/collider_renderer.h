#pragma once

#include "platform/editor/editor.h"

namespace Utils {

/// Traces a polygon's path for the designers. In play it does nothing.
class ColliderRenderer : public Behaviour, public MarkerSource {
public:
    Ref<PolygonShape> _collider;
    Color pathColor;
    /// Labels each corner with its index.
    bool ShowNumbers = false;

    void OnDrawMarkers(MarkerPen& pen) override;

protected:
    bool RunsInEditor() const override { return true; }
};

}  // namespace Utils
