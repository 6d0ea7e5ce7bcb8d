#pragma once
// A camera looks along its object's +Z with +Y up and +X to the right of the screen. Its projection
// math needs no GPU, so the console and ray casts use it headless.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Camera : public Behaviour {
    ROOMIE_REFLECT(Camera)

    bool orthographic = false;
    float fieldOfView = 60;         // degrees, vertical
    float orthographicSize = 5;     // world units, half the view's height
    float nearClipPlane = 0.3f;     // world units
    float farClipPlane = 1000;      // world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clearColor = true;         // false: keep what earlier cameras drew, clear depth only
    float depth = 0;                // cameras draw in rising depth order
    Rect viewport{0, 0, 1, 1};      // fraction of the screen

    // The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    float aspect() const;
    Rect pixelRect() const;
    Matrix4 worldToCameraMatrix() const;  // to the camera's frame: x right, y up, z forward
    Matrix4 projectionMatrix() const;     // OpenGL clip space from the camera's frame
    // Pixels (x, y) and distance in front of the camera (z, world units).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    // Joins and leaves the list of enabled ones (EnabledList), so looking it up walks no tree.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
