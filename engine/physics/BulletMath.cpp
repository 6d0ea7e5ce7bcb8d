/*
 * Composes and inverts rigid poses, which carry no scale, and converts vectors, quaternions and
 * poses to and from Bullet's types.
 */
#include "engine/physics/internal/BulletMath.h"

#include <LinearMath/btTransform.h>

#include "engine/core/Transform.h"

namespace roomie {

Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

Pose Inverse(const Pose& p) {
    const Quaternion inv = glm::inverse(p.rotation);
    // The inverse maps x to inv * (x - position), so the negated position has to be turned by inv
    // too.
    return {inv * -p.position, inv};
}

Pose WorldPose(const Transform& t) { return {t.position(), t.rotation()}; }

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(const Pose& p) { return btTransform(ToBullet(p.rotation), ToBullet(p.position)); }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion constructor takes w first, while Bullet's takes it last.
Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
Pose PoseFromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace roomie
