#pragma once

/// Anything that takes hits: the enemies and the base.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// Sets the full and the current health from a base value, which each implementation scales.
    virtual void SetHealth(float health) = 0;
    virtual void GetDamage(float value) = 0;
};
