/*
 * Holds keys and reads them as a spline. The constructor settles the signs of rotation keys before
 * makeTangents derives one slope per key, because the slopes depend on those signs. Evaluate finds
 * the segment around a time and mixes its two keys and tangents, and the vector and rotation
 * readers convert its result.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace roomie {

AnimationCurve::AnimationCurve(std::vector<Key> keys, bool rotation) : keys_(std::move(keys)) {
    // A quaternion and its negative are the same rotation. Each key is compared with its already
    // flipped predecessor, so one pass settles the chain.
    if (rotation)
        for (std::size_t i = 1; i < keys_.size(); ++i)
            if (glm::dot(keys_[i - 1].value, keys_[i].value) < 0) keys_[i].value = -keys_[i].value;
    makeTangents();
}

void AnimationCurve::makeTangents() {
    const std::size_t n = keys_.size();
    tangents_.assign(n, Vector4(0));
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vector4 before = keys_[i].value - keys_[i - 1].value;
        const Vector4 after = keys_[i + 1].value - keys_[i].value;
        const float span = keys_[i + 1].time - keys_[i - 1].time;
        if (span <= 0) continue;
        const Vector4 slope = (keys_[i + 1].value - keys_[i - 1].value) / span;
        // Values 0, 1, 3 at seconds 0, 1, 2 give the middle key slope 1.5; values 0, 1, 0 give
        // steps of opposite sign and slope 0.
        for (int c = 0; c < 4; ++c)
            if (before[c] * after[c] > 0) tangents_[i][c] = slope[c];  // flat where it turns
    }
}

Vector4 AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return Vector4(0);
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The early returns above guarantee a key on both sides of t.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Key& k) { return time < k.time; });
    const std::size_t i1 = static_cast<std::size_t>(next - keys_.begin());
    const std::size_t i0 = i1 - 1;
    const float dt = keys_[i1].time - keys_[i0].time;
    if (dt <= 0) return keys_[i1].value;
    const float s = (t - keys_[i0].time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per second but s runs from 0 to 1, hence the factor dt.
    return h00 * keys_[i0].value + h10 * dt * tangents_[i0] + h01 * keys_[i1].value + h11 * dt * tangents_[i1];
}

Vector3 AnimationCurve::EvaluateVector(float t) const { return Vector3(Evaluate(t)); }

// Mixing components leaves the unit sphere, so the result is normalized again. An empty curve
// evaluates to zero and yields the identity.
Quaternion AnimationCurve::EvaluateRotation(float t) const {
    const Vector4 v = Evaluate(t);
    const Quaternion q(v.w, v.x, v.y, v.z);
    const float len = glm::length(q);
    return len > 1e-6f ? q / len : Quaternion(1, 0, 0, 0);
}

}  // namespace roomie
