/*
 * Computes a solid's volume from the dimensions that its kind uses.
 */
#include "engine/physics/ColliderGeometry.h"

#include <algorithm>

namespace roomie {

float ColliderGeometry::Volume() const {
    constexpr float kBall = 4.0f / 3.0f * math::kPi;  // volume of a unit ball
    switch (kind) {
        case Kind::Box:
            return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
        case Kind::Sphere:
            return kBall * radius * radius * radius;
        case Kind::Capsule: {
            // Height counts both ends, so radius 0.5 and height 2 leave a cylinder of length 1 and
            // a volume of about 1.31.
            const float cylinder = std::max(0.0f, height - 2 * radius);
            return kBall * radius * radius * radius + math::kPi * radius * radius * cylinder;
        }
    }
    return 0;
}

}  // namespace roomie
