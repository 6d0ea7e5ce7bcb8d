#pragma once
// The engine's vector types. Angles in the public API are degrees; Euler rotations apply Z, then X,
// then Y (so a rotation is Y * X * Z as quaternions). Screen space is pixels, origin bottom-left, y up.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace roomie {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Z, then X, then Y.
Quaternion Euler(Vector3 degrees);
// Euler degrees of a rotation, each in [0, 360), inverting Euler().
Vector3 EulerAngles(Quaternion q);
Quaternion Identity();
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t);
// Smallest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b, float eps = 1e-5f);

}  // namespace math
}  // namespace roomie
