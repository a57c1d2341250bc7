#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutBounce, Step };

/// Maps progress 0..1 to eased progress. `Step` holds the start until the very end.
float Eased(Ease ease, float progress);

/// A value over time, through keys in rising order. Beyond its ends it holds the end values.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// How the curve arrives at this key.
        Ease ease = Ease::InOutQuad;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value) { return {{0, value}}; }
    /// From `from` at time 0 to `to` at time 1.
    static Curve Ramp(float from, float to, Ease ease = Ease::Linear) { return {{0, from}, {1, to, ease}}; }

    float operator()(float time) const;

private:
    /// Copies share their keys, so that the clones of a template read one list between them. Null when
    /// there are none.
    std::shared_ptr<const std::vector<Key>> _keys;
};
