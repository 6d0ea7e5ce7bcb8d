#pragma once
// Conversions between the engine's math and Bullet's. Internal to engine/physics: the Bullet types
// are only declared here, so this header can sit beside public ones without pulling Bullet in.
#include "engine/core/Math.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace roomie {

class Transform;

// A rigid placement: rotation, then translation. No scale.
struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
};

Pose Compose(const Pose& outer, const Pose& inner);
Pose Inverse(const Pose& p);
// The world placement of a transform, scale left out.
Pose WorldPose(const Transform& t);

btVector3 ToBullet(Vector3 v);
btQuaternion ToBullet(Quaternion q);
btTransform ToBullet(const Pose& p);
Vector3 FromBullet(const btVector3& v);
Quaternion FromBullet(const btQuaternion& q);
Pose PoseFromBullet(const btTransform& t);

}  // namespace roomie
