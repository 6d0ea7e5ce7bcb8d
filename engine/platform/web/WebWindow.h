#pragma once
// The game's window in a browser page: the SDL window over the page's canvas (SDL's emscripten
// backend turns the page's mouse and touch events into its own), kept at the canvas's CSS size
// times devicePixelRatio as the page resizes, paused while the page is hidden, and paced by the
// browser's animation frames. The first presented frame raises the page's first-frame signal.
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace roomie {

class SdlWindow;
class World;

class WebWindow : public Platform {
public:
    static std::unique_ptr<WebWindow> Open(World& world, std::string& error);
    ~WebWindow() override;

    PlatformState PumpEvents(InputSystem& input) override;
    void Present() override;
    Vector2 drawableSize() const override;
    bool pacesFrames() const override { return true; }

private:
    explicit WebWindow(std::unique_ptr<SdlWindow> window);
    std::unique_ptr<SdlWindow> window_;
    bool presented_ = false;
};

}  // namespace roomie
