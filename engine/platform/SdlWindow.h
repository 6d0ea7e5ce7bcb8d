#pragma once
// The desktop window over SDL2: a resizable, high-DPI aware window with an OpenGL ES 3 context
// (through EGL), portrait 540 x 1170 by default. Each PumpEvents turns SDL's events into the input
// system's events (pixels, origin bottom-left): the mouse is the primary pointer and touch 0,
// fingers are touches with small ids (the first finger down is 0), keys by lower-case name. The
// screen size the game sees is the drawable size in pixels (the engine follows drawableSize()).
// Pausing (the app sent to the background, the window minimised) and closing are reported as
// platform states, on which the engine commits the stored preferences. Only this file sees SDL.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace roomie {

class MsaaSetting;
class World;

struct WindowOptions {
    int width = 540;            // window points; the drawable may be larger on high-DPI screens
    int height = 1170;
    std::string title = "roomie";
    bool vsync = true;          // false for console-driven runs: nothing to wait for
    bool takeInput = true;      // false: only closing the window counts (console-driven runs)
    int msaaSamples = 4;
    // The game's window: multisampling follows the player's setting (see MsaaSetting), measured
    // from the first frames when the window takes input, i.e. is not driven by the console.
    bool msaaFromSettings = false;
    std::string programCacheDir;  // linked shader programs kept between starts; empty: none
};

class SdlWindow : public Platform {
public:
    // Opens the window and its GL context and gives the world's RenderSystem a backend drawing into
    // it. Null and a reason when there is no display, no OpenGL ES 3, or the world has no renderer. Destroy the world's renderer (World::NotifyQuit) before this.
    static std::unique_ptr<SdlWindow> Open(World& world, const WindowOptions& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    PlatformState PumpEvents(InputSystem& input) override;
    void Present() override;
    Vector2 drawableSize() const override;
    // Asked for vsync, the window trusts it only while the swaps it timed wait for the display:
    // some drivers and X servers (Xvfb) return at once, and the loop must then pace itself.
    bool pacesFrames() const override { return options_.vsync && swapsBlock_; }
    int displayRate() const override { return displayRate_; }

private:
    struct Impl;
    SdlWindow();
    bool openWindow(std::string& error);
    bool createWindow(int samples, std::string& error);
    void closeWindow();
    int wantedSamples() const;
    void queueTouch(InputSystem& input, int id, TouchPhase phase, Vector2 at) const;
    void timeSwap();
    std::unique_ptr<Impl> impl_;
    WindowOptions options_;
    std::unique_ptr<MsaaSetting> msaa_;
    PlatformState state_ = PlatformState::Running;
    bool swapsBlock_ = true;  // until the probe below says otherwise
    int displayRate_ = 0;
    int windowSamples_ = -1;  // of the window's own framebuffer when frames can be drawn into it
    int swaps_ = 0;
    double probeStart_ = 0;   // seconds, when the probe's first swap returned
};

}  // namespace roomie
