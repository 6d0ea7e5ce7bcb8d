#include "engine/platform/web/WebWindow.h"

#include "engine/platform/SdlWindow.h"
#include "engine/platform/web/WebPage.h"

namespace roomie {

WebWindow::WebWindow(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}

WebWindow::~WebWindow() = default;

std::unique_ptr<WebWindow> WebWindow::Open(World& world, std::string& error) {
    const Vector2 css = WebPage::CanvasCssSize();
    WindowOptions options;
    if (css.x >= 1 && css.y >= 1) {
        options.width = static_cast<int>(css.x);
        options.height = static_cast<int>(css.y);
    }
    options.msaaFromSettings = true;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(world, options, error);
    if (!window) return nullptr;
    WebPage::FitCanvas();
    return std::unique_ptr<WebWindow>(new WebWindow(std::move(window)));
}

PlatformState WebWindow::PumpEvents(InputSystem& input) {
    // The page may have been resized or moved to a screen of another pixel ratio; SDL follows the
    // CSS size only in some of those cases, so the canvas is fitted here every frame.
    WebPage::FitCanvas();
    const PlatformState state = window_->PumpEvents(input);
    if (state == PlatformState::Running && WebPage::Hidden()) return PlatformState::Paused;
    return state;
}

void WebWindow::Present() {
    window_->Present();
    if (presented_) return;
    presented_ = true;
    WebPage::SignalFirstFrame();
}

Vector2 WebWindow::drawableSize() const { return window_->drawableSize(); }

}  // namespace roomie
