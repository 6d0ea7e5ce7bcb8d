/*
 * Converts between Euler degrees and quaternions, and holds small scalar helpers for clamping,
 * blending and comparing angles.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace roomie::math {

Quaternion Euler(Vector3 d) {
    const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

static float wrap360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    // Rounding can leave a tiny negative angle at almost 360; it snaps to 0 so the result stays
    // below 360.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 EulerAngles(Quaternion q) {
    // Rotation matrix of Y * X * Z; recover X from m[2][1] (row 1, column 2 in row-major terms).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]
    const float sinX = -m[2][1];
    float x, y, z;
    // Near x = ±90 degrees Y and Z turn about the same axis, and the atan2 arguments below shrink
    // towards zero.
    if (std::fabs(sinX) < 0.99999f) {
        x = std::asin(math::Clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into Y.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        // Only y - z (at +90) or y + z (at -90) can be recovered: x 90, y 50, z 20 comes back as
        // 90, 30, 0.
        y = std::atan2(sinX > 0 ? m[1][0] : -m[1][0], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // From 350 to 10 the difference is -340, which becomes 20; exactly -180 becomes 180.
    if (d <= -180.0f) d += 360.0f;
    return d;
}

bool Approximately(float a, float b, float eps) { return std::fabs(a - b) <= eps; }

}  // namespace roomie::math
