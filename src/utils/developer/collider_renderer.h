#pragma once

#include "platform/editor/editor.h"

namespace Utils {

/// Traces a polygon's path for the designers. In play it does nothing.
class ColliderRenderer : public Behaviour, public MarkerSource {
public:
    Ref<PolygonShape> _collider;
    /// May be left unset: the path is traced as a marker, not built into a mesh.
    Ref<MeshShape> _meshFilter;
    Color pathColor;
    /// Labels each corner with its index.
    bool ShowNumbers = false;

    void OnDrawMarkers(MarkerPen& pen) override;

protected:
    bool RunsInEditor() const override { return true; }
};

}  // namespace Utils
