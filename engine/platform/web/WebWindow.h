#pragma once
// The game's window in a browser page: the SDL window over the page's canvas (SDL's emscripten
// backend turns the page's mouse and touch events into its own), kept at the canvas's CSS size
// times devicePixelRatio as the page resizes, paused while the page is hidden, and paced by the
// browser's animation frames. The first presented frame raises the page's first-frame signal.
// The pixel ratio is capped by the player's setting "webPixelRatioCap" (0: none): a phone at 3x
// draws at 2x by default, which keeps text sharp and costs less than half the pixels.
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace roomie {

class SdlWindow;
class World;

class WebWindow : public Platform {
public:
    static constexpr const char* kPixelRatioCapKey = "webPixelRatioCap";
    static constexpr float kDefaultPixelRatioCap = 2.0f;

    static std::unique_ptr<WebWindow> Open(World& world, std::string& error);
    ~WebWindow() override;

    PlatformState PumpEvents(InputSystem& input) override;
    void Present() override;
    Vector2 drawableSize() const override;
    std::optional<Rect> safeArea() const override;
    bool pacesFrames() const override { return true; }

private:
    explicit WebWindow(std::unique_ptr<SdlWindow> window);
    static double pixelRatioCap();
    std::unique_ptr<SdlWindow> window_;
    bool presented_ = false;
};

}  // namespace roomie
