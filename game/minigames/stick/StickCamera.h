#pragma once
// The stick game's view extents, read from the main (orthographic) camera each time they are
// needed, so a resized screen is seen at once.
namespace roomie {

class StickCamera {
public:
    StickCamera() = delete;

    // H: the camera's orthographic size, half the visible height in world units.
    static float halfHeight();
    // W: H x the camera's aspect, half the visible width in world units.
    static float halfWidth();
};

}  // namespace roomie
