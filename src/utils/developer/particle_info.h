#pragma once

#include "platform/editor/editor.h"

#include <vector>

class Collider;
class Particles;
class SpriteView;

namespace Utils {

/// Marks and logs where an emitter's live particles are.
class ParticleInfo2D : public Behaviour, public MarkerSource {
public:
    Ref<Particles> Particle;

    void OnDrawMarkers(MarkerPen& pen) override;
};

/// Makes objects follow the place, size and alpha of the particles of the emitter on its own object.
class ParticleInfoDrawer : public Behaviour, public MarkerSource {
public:
    /// World positions to mark.
    std::vector<Vec3> Points;
    Ref<SceneObject> ToSync;
    Ref<SceneObject> ToSyncScale;
    Ref<SpriteView> SpriteRenderer;
    /// Disabled for good once a particle has all but faded.
    Ref<Collider> Collider2D;

    void OnDrawMarkers(MarkerPen& pen) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Particles> _particle;
};

}  // namespace Utils
