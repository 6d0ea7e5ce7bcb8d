#pragma once
// Keyframes of one channel of one part (a position, a rotation as a quaternion, a scale), read
// between keys with a cubic Hermite spline. Tangents are automatic: the slope through the two
// neighbours (Catmull-Rom), flat at the first and last key and wherever a component turns, so a
// curve never swings past a key's value there.
#include <vector>

#include "engine/core/Math.h"

namespace roomie {

class AnimationCurve {
public:
    struct Key {
        float time = 0;   // seconds
        Vector4 value{};  // x, y, z (and w for a rotation)
    };

    AnimationCurve() = default;
    // Keys in rising time order. With `rotation` the values are quaternions (x, y, z, w): each is
    // flipped into the half of the sphere of the one before it, so every step turns the short way.
    explicit AnimationCurve(std::vector<Key> keys, bool rotation = false);

    bool empty() const { return keys_.empty(); }
    std::size_t keyCount() const { return keys_.size(); }
    // Before the first key its value, after the last the last one's.
    Vector4 Evaluate(float seconds) const;
    Vector3 EvaluateVector(float seconds) const;
    Quaternion EvaluateRotation(float seconds) const;

private:
    void makeTangents();

    std::vector<Key> keys_;
    std::vector<Vector4> tangents_;  // units per second
};

}  // namespace roomie
