#pragma once
// The seam between the engine's frame loop and a window backend (SDL2 + GLES). Headless runs have
// none. A backend forward-declares its platform's types so nothing above it sees them.
//
// Per frame the engine calls, in order: PumpEvents (window events become InputEvents queued for
// this frame), World::Frame (the renderer draws in the render phase), Present (show the frame).
#include <optional>

#include "engine/core/Math.h"

namespace roomie {

class InputSystem;

enum class PlatformState {
    Running,  // run the frame
    Paused,   // the app is in the background: commit saves, run no frames
    Closed,   // the user closed the window: quit
};

class Platform {
public:
    virtual ~Platform() = default;
    // Moves pending window events into `input`. Called once before every frame, on the main thread.
    virtual PlatformState PumpEvents(InputSystem& input) = 0;
    // Shows the frame drawn during the world's render phase (swaps buffers).
    virtual void Present() = 0;
    // Size of the drawable area in pixels; the engine follows it unless --screen fixed the size.
    virtual Vector2 drawableSize() const = 0;
    // The part of the drawable clear of notches and rounded corners, in pixels; none: all of it.
    virtual std::optional<Rect> safeArea() const { return std::nullopt; }
    // True when Present waits for the display (vsync), so the loop need not sleep to keep the rate.
    virtual bool pacesFrames() const { return false; }
    // Frames per second of the display, for a loop that paces itself; 0 when unknown.
    virtual int displayRate() const { return 0; }
};

}  // namespace roomie
