#include "engine/platform/web/WebWindow.h"

#include <emscripten.h>

#include "engine/haptics/HapticSystem.h"
#include "engine/haptics/WebHaptics.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/web/WebPage.h"
#include "engine/prefs/Prefs.h"

namespace roomie {

// The page runs a frame inside the touch's own event (see page.js), so a link the game opens
// there counts as opened by the touch and passes a strict popup blocker.
EM_JS(int, roomie_js_open_link, (const char* url), {
    const opened = window.open(UTF8ToString(url), '_blank');
    if (!opened) return 0;
    opened.opener = null;  // the linked page gets no handle on the game's
    return 1;
});

WebWindow::WebWindow(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}

WebWindow::~WebWindow() { Application::SetURLOpener(nullptr); }

double WebWindow::pixelRatioCap() { return Prefs::GetFloat(kPixelRatioCapKey, kDefaultPixelRatioCap); }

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
    WebPage::FitCanvas(pixelRatioCap());
    // The browser's vibration in place of SDL's, which has none there.
    if (HapticSystem* haptics = world.GetSystem<HapticSystem>()) haptics->SetBackend(std::make_unique<WebHaptics>());
    // window.open itself, so a refusal by the popup blocker is reported as one.
    Application::SetURLOpener([](const std::string& url) { return roomie_js_open_link(url.c_str()) != 0; });
    return std::unique_ptr<WebWindow>(new WebWindow(std::move(window)));
}

PlatformState WebWindow::PumpEvents(InputSystem& input) {
    // The page may have been resized or moved to a screen of another pixel ratio; SDL follows the
    // CSS size only in some of those cases, so the canvas is fitted here every frame.
    WebPage::FitCanvas(pixelRatioCap());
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

std::optional<Rect> WebWindow::safeArea() const { return WebPage::SafeArea(drawableSize()); }

}  // namespace roomie
