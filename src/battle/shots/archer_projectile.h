#pragma once

#include "battle/shots/projectile.h"
#include "platform/scene/layers.h"
#include "platform/scene/template.h"
#include "platform/timing/curve.h"

#include <string_view>

/// Every shot: it flies an arc that bends after its moving aim. Child 0 is turned the way it flies.
class ArcherProjectile : public Projectile {
public:
    /// The layer of the colliders that a shot without an aim can still strike.
    static constexpr std::string_view layerName = "ProjectileRay";

    /// By hero level.
    std::vector<Template> _hitParticleTemplate;
    /// Over the flight's progress: the shape of the arc, the progress across, and the speed.
    Curve trajectoryAnimationCurve = Curve::Constant(0);
    Curve axisCorrectionAnimationCurve = Curve::Ramp(0, 1);
    Curve projectileSpeedAnimationCurve = Curve::Constant(1);

    void Initialize(IDamageableEnemy& enemy, float damage, int level, bool knockback,
                    int ejectCount) override;

    // The last step, and its offset and correction on the axis that did not lead.
    Vec2 GetProjectileMoveDir() const { return projectileMoveDir; }
    float GetNextXTrajectoryPosition() const { return _arcOffset.x; }
    float GetNextYTrajectoryPosition() const { return _arcOffset.y; }
    float GetNextPositionXCorrectionAbsolute() const { return _correction.x; }
    float GetNextPositionYCorrectionAbsolute() const { return _correction.y; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FollowAim();
    void FlyOn();
    void Advance(Vec2 trajectoryRange);
    void Hit(const SceneObject& struck);

    Layers _layerMask;
    float moveSpeed = 0;
    float trajectoryMaxRelativeHeight = 0;
    Vec2 trajectoryStartPoint{0};
    Vec2 projectileMoveDir{0};
    /// From the start to where the aim was last seen.
    Vec2 lastDir{0};
    Vec2 _arcOffset{0};
    Vec2 _correction{0};
};
