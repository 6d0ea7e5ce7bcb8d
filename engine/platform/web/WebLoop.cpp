/*
 * Drives the engine from the browser's animation frames and passes preference commits on to
 * persistent storage. Start creates the single static loop, which the other entry points reach
 * through gLoop and ignore while it is null. Animation frames and the page's input frames both end
 * in run() and share lastMs_, so an extra input frame shortens the time measured for the next one.
 */
#include "engine/platform/web/WebLoop.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/platform/Engine.h"
#include "engine/platform/web/WebPage.h"

namespace roomie {
namespace {

WebLoop* gLoop = nullptr;

}  // namespace

WebLoop::WebLoop(Engine& engine) : engine_(engine), savedCommits_(engine.prefs().commitCount()) {}

void WebLoop::Start(Engine& engine) {
    static WebLoop loop(engine);
    gLoop = &loop;
    WebPage::OnVisibilityChange([](bool hidden) {
        if (!hidden || !gLoop) return;
        gLoop->engine_.prefs().commit();
        Saved();
    });
    // A rate of 0 asks for animation frames, and the last 0 makes the call return instead of
    // unwinding the stack.
    emscripten_set_main_loop_arg(&WebLoop::frame, gLoop, 0, 0);
}

void WebLoop::Leave() {
    if (!gLoop || gLoop->left_) return;
    gLoop->left_ = true;
    gLoop->engine_.prefs().commit();
    Saved();
    emscripten_cancel_main_loop();
}

void WebLoop::InputFrame() {
    // The page can still call this export after the loop was cancelled, so a loop that left or
    // quit must be stopped here too.
    if (!gLoop || gLoop->left_ || gLoop->engine_.world().quitRequested()) return;
    gLoop->run();
}

void WebLoop::Saved() {
    if (!gLoop) return;
    const std::uint64_t commits = gLoop->engine_.prefs().commitCount();
    if (commits == gLoop->savedCommits_) return;
    gLoop->savedCommits_ = commits;
    WebPage::SavePersistent();
}

void WebLoop::frame(void* self) { static_cast<WebLoop*>(self)->run(); }

void WebLoop::run() {
    WebLoop& loop = *this;
    Engine& engine = loop.engine_;
    const int fps = engine.world().time().targetFrameRate > 0 ? engine.world().time().targetFrameRate
                                                                : Engine::kDefaultFrameRate;
    const float period = 1.0f / static_cast<float>(fps);
    const double now = emscripten_get_now();
    // The first frame has no previous one to measure from: it lasts one period.
    const float measured = loop.lastMs_ < 0 ? period
                                            : std::min(static_cast<float>((now - loop.lastMs_) / 1000.0),
                                                       Engine::kMaxFrameSeconds);
    loop.lastMs_ = now;
    engine.LoopFrame(period, measured);
    if (engine.world().quitRequested()) {
        engine.Shutdown();
        emscripten_cancel_main_loop();
    }
    // Runs after Shutdown as well, so a commit made while quitting is also written.
    Saved();
}

}  // namespace roomie

extern "C" {

EMSCRIPTEN_KEEPALIVE void roomie_web_leave() { roomie::WebLoop::Leave(); }

EMSCRIPTEN_KEEPALIVE void roomie_web_input_frame() { roomie::WebLoop::InputFrame(); }

}  // extern "C"
