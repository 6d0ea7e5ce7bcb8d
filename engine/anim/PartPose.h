#pragma once
// The local pose of one animated part, and a pose of a whole rig (one entry per bound part).
#include <vector>

#include "engine/core/Math.h"

namespace roomie {

struct PartPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};

    // From a towards b by weight w in [0, 1]; rotations the short way.
    static PartPose Blend(const PartPose& a, const PartPose& b, float w) {
        const Quaternion end = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
        return {a.position + (b.position - a.position) * w, glm::normalize(glm::slerp(a.rotation, end, w)),
                a.scale + (b.scale - a.scale) * w};
    }
};

using Pose = std::vector<PartPose>;

}  // namespace roomie
