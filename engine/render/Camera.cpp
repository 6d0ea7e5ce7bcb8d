/*
 * Turns a camera's settings and its object's transform into matrices, and converts points between
 * world and screen pixels. The sizes start from pixelRect, the viewport fraction scaled to the
 * current screen, which aspect and both point conversions read; nothing is cached, so a resize
 * takes effect at once. OnEnable and OnDisable keep the enabled list that main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Camera::Reflect(Reflector<Camera>& r) {
    ROOMIE_FIELDS(r, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, backgroundColor,
                  clearColor, depth, viewport);
    r.property("aspect", &Camera::aspect);
}

Camera* Camera::main() {
    if (Camera* tagged = EnabledList<Camera>::First([](const Camera& c) { return c.object().tag() == "MainCamera"; }))
        return tagged;
    return EnabledList<Camera>::First([](const Camera&) { return true; });
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Rect Camera::pixelRect() const {
    const ScreenState& s = object().world().screen();
    return {viewport.x * s.width, viewport.y * s.height, viewport.width * s.width, viewport.height * s.height};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so a scaled object neither stretches the picture nor changes
    // distances.
    const Matrix4 camToWorld = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(camToWorld);
}

Matrix4 Camera::projectionMatrix() const {
    // OpenGL looks down -Z; flip Z so the camera's forward (+Z) lies in front.
    const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
    const float a = aspect();
    Matrix4 p;
    if (orthographic)
        p = glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                       farClipPlane);
    else
        p = glm::perspective(fieldOfView * math::kDeg2Rad, a, nearClipPlane, farClipPlane);
    return p * flip;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = Vector3(worldToCameraMatrix() * Vector4(world, 1));
    const Rect r = pixelRect();
    // Half the view's height at the point's distance: with a 60 degree field and z = 10 it is
    // about 5.77, so y = 5.77 lands on the top edge. Behind a perspective camera z and halfH are
    // both negative, which mirrors x and y, so the caller has to look at the sign of z.
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * math::kDeg2Rad) * c.z;
    const float halfW = halfH * aspect();
    const float nx = halfW != 0 ? c.x / halfW : 0;
    const float ny = halfH != 0 ? c.y / halfH : 0;
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height, c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    // Undoes WorldToScreenPoint with the same half sizes. In perspective a screen.z of 0 makes
    // them 0, and every pixel maps to the camera's own position.
    const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * math::kDeg2Rad) * screen.z;
    const float halfW = halfH * aspect();
    const Transform& t = transform();
    const Vector3 local(nx * halfW, ny * halfH, screen.z);
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform().forward()};
    // All points seen through one pixel lie on a line, so a second one a unit further gives the
    // ray's slant.
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace roomie
