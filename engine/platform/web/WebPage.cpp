/*
 * Gives the engine access to the page around it: query parameters, canvas size and safe area,
 * saved files, microphone presence, visibility, the console and failure reports. Calls go out
 * through the EM_JS functions, and answers that may come later return through the exported C
 * functions. Each of those finds its callback in a file-level slot that holds one handler, so
 * registering another replaces it. Mount and microphone callbacks are used once, while the
 * visibility and console handlers stay in place.
 */
#include "engine/platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace roomie {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kQueryCapacity = 1024;

std::function<void()> gMounted;
std::function<void(bool)> gVisibility;
std::function<void(bool)> gMicrophone;
std::function<std::string(const std::string&)> gConsole;
std::string gAnswer;   // the last console answer, kept alive for the JavaScript caller to copy

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (gVisibility) gVisibility(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace
}  // namespace roomie

extern "C" {

EMSCRIPTEN_KEEPALIVE void roomie_web_mounted() {
    // The slot is emptied before the call, so a second report does nothing and the callback may
    // itself start another mount.
    if (auto ready = std::exchange(roomie::gMounted, nullptr)) ready();
}

EMSCRIPTEN_KEEPALIVE void roomie_web_microphone(int present) {
    if (auto answer = std::exchange(roomie::gMicrophone, nullptr)) answer(present != 0);
}

// The returned pointer is valid until the next console call overwrites gAnswer. A null line is
// handled as an empty one.
EMSCRIPTEN_KEEPALIVE const char* roomie_web_console(const char* line) {
    roomie::gAnswer = roomie::gConsole ? roomie::gConsole(line ? line : "")
                                       : R"({"ok":false,"error":"the console is off","kind":"state"})";
    return roomie::gAnswer.c_str();
}

}  // extern "C"

// The JavaScript side. Errors go to console.warn: a missing database is not a fault of the page.
EM_JS(int, roomie_js_query, (const char* name, char* out, int capacity), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    stringToUTF8(value, out, capacity);
    return 1;
});

// The save is read only once this tab holds it (the page's one-tab-at-a-time lock).
EM_JS(void, roomie_js_mount, (const char* folder), {
    const path = UTF8ToString(folder);
    const hold = window.roomiePage ? window.roomiePage.holdSave : function(start) { start(); };
    hold(function() {
    try {
        FS.mkdirTree(path);
        // When mounting throws, the mounted callback still runs, so startup goes on without stored
        // files instead of waiting forever.
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.warn('roomie: no IndexedDB for ' + path + ': ' + e);
        _roomie_web_mounted();
        return;
    }
    // True copies from IndexedDB into the in-memory files; the save below passes false for the
    // other direction. The callback must wait for this, or the game would read the folder before
    // its files are there.
    FS.syncfs(true, function(err) {
        if (err) console.warn('roomie: cannot read the saved files: ' + err);
        _roomie_web_mounted();
    });
    });
});

// Reports whether an audio input is listed, not whether the player will allow its use. A missing
// API or a failed listing counts as no microphone, so each path gives an answer.
EM_JS(void, roomie_js_find_microphone, (), {
    const media = navigator.mediaDevices;
    if (!media || !media.enumerateDevices || !media.getUserMedia) {
        _roomie_web_microphone(0);
        return;
    }
    media.enumerateDevices()
        .then(function(list) { _roomie_web_microphone(list.some(function(d) { return d.kind === 'audioinput'; }) ? 1 : 0); })
        .catch(function() { _roomie_web_microphone(0); });
});

// Keeps one sync running at a time. Requests arriving meanwhile only set `again`, so three saves
// during one sync lead to a single further sync, which picks up the latest files. `again` is
// cleared before run() so that requests during the second sync are noted anew. A failed sync is
// logged and not retried by itself.
EM_JS(void, roomie_js_save, (), {
    const s = Module.roomieSaving || (Module.roomieSaving = {busy: false, again: false});
    const run = function() {
        s.busy = true;
        FS.syncfs(false, function(err) {
            s.busy = false;
            if (err) console.warn('roomie: cannot store the saved files: ' + err);
            if (s.again) {
                s.again = false;
                run();
            }
        });
    };
    if (s.busy) s.again = true;
    else run();
});

// SDL sets the canvas's CSS size itself on some pixel-ratio changes, which would pin it: the
// page's style sheet sizes it.
EM_JS(void, roomie_js_unpin_canvas, (), {
    const style = Module.canvas ? Module.canvas.style : null;
    if (style && (style.width || style.height)) {
        style.width = '';
        style.height = '';
    }
});

EM_JS(void, roomie_js_fail, (const char* kind, const char* detail), {
    if (window.roomiePage) window.roomiePage.fail(UTF8ToString(kind), UTF8ToString(detail));
    else console.error('roomie: ' + UTF8ToString(detail));
});

// The page's safe-area insets (env(safe-area-inset-*), in CSS pixels) as the box inside the
// canvas they leave free: left, top, right and bottom margins of the canvas in CSS pixels.
EM_JS(void, roomie_js_safe_margins, (double* out), {
    const probe = document.getElementById('insets');
    const canvas = Module.canvas;
    if (!probe || !canvas) return;
    const style = getComputedStyle(probe);
    const r = canvas.getBoundingClientRect();
    const margins = [
        Math.max(0, parseFloat(style.paddingLeft) - r.left),
        Math.max(0, parseFloat(style.paddingTop) - r.top),
        Math.max(0, parseFloat(style.paddingRight) - (window.innerWidth - r.right)),
        Math.max(0, parseFloat(style.paddingBottom) - (window.innerHeight - r.bottom)),
    ];
    for (let i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = margins[i] || 0;
});

EM_JS(void, roomie_js_install_console, (), {
    Module.roomieConsole = function(line) {
        return ccall('roomie_web_console', 'string', ['string'], [String(line)]);
    };
});

EM_JS(void, roomie_js_first_frame, (), {
    if (Module.roomieFirstFrame) return;
    Module.roomieFirstFrame = true;
    window.dispatchEvent(new Event('roomie-first-frame'));
});

namespace roomie {

std::string WebPage::QueryParameter(const std::string& name) {
    // Holds 1023 bytes and the terminator; a longer value is cut off. An absent parameter and an
    // empty one both come back as an empty string.
    char value[kQueryCapacity] = {};
    return roomie_js_query(name.c_str(), value, kQueryCapacity) ? std::string(value) : std::string();
}

Vector2 WebPage::CanvasCssSize() {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

double WebPage::PixelRatio(double cap) {
    const double ratio = emscripten_get_device_pixel_ratio();
    // A cap of 0 or less means no limit. With a cap of 2, a ratio of 3 gives 2 and a ratio of 1.5
    // stays as it is.
    return cap > 0 ? std::min(ratio, cap) : ratio;
}

// Scales the CSS margins to the given pixel size and moves the origin to the bottom-left, which is
// why the bottom margin becomes y. For 1080 x 2340 pixels on a 540 x 1170 canvas the scale is 2,
// so margins of 47 at the top and 34 at the bottom become 94 and 68, giving y 68 and height 2178.
// A canvas without a size uses scale 1, and the area never shrinks below one pixel a side.
Rect WebPage::SafeArea(Vector2 pixels) {
    double m[4] = {0, 0, 0, 0};  // left, top, right, bottom
    roomie_js_safe_margins(m);
    const Vector2 css = CanvasCssSize();
    const float sx = css.x > 0 ? pixels.x / css.x : 1, sy = css.y > 0 ? pixels.y / css.y : 1;
    const float left = std::round(static_cast<float>(m[0]) * sx), right = std::round(static_cast<float>(m[2]) * sx);
    const float top = std::round(static_cast<float>(m[1]) * sy), bottom = std::round(static_cast<float>(m[3]) * sy);
    return {left, bottom, std::max(1.0f, pixels.x - left - right), std::max(1.0f, pixels.y - top - bottom)};
}

void WebPage::Fail(const std::string& kind, const std::string& detail) {
    std::fprintf(stderr, "[warning] roomie: %s\n", detail.c_str());
    roomie_js_fail(kind.c_str(), detail.c_str());
}

Vector2 WebPage::CanvasTargetPixels(double ratioCap) {
    const double ratio = PixelRatio(ratioCap);
    const Vector2 css = CanvasCssSize();
    return {std::max(1.0f, std::round(css.x * static_cast<float>(ratio))),
            std::max(1.0f, std::round(css.y * static_cast<float>(ratio)))};
}

bool WebPage::FitCanvas(double ratioCap) {
    // Must come before measuring, since a pinned style would otherwise decide the CSS size the
    // target is computed from.
    roomie_js_unpin_canvas();
    const Vector2 target = CanvasTargetPixels(ratioCap);
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    // Setting a canvas's size clears it even when the size is the same, so an unchanged one is
    // left alone. True tells the caller that the size changed.
    if (w == static_cast<int>(target.x) && h == static_cast<int>(target.y)) return false;
    emscripten_set_canvas_element_size(kCanvas, static_cast<int>(target.x), static_cast<int>(target.y));
    return true;
}

void WebPage::MountPersistent(const std::string& folder, std::function<void()> ready) {
    // Stored before the JavaScript call, because a failed mount can report back before that call
    // returns. FindMicrophone keeps the same order for the same reason.
    gMounted = std::move(ready);
    roomie_js_mount(folder.c_str());
}

void WebPage::FindMicrophone(std::function<void(bool)> answer) {
    gMicrophone = std::move(answer);
    roomie_js_find_microphone();
}

void WebPage::SavePersistent() { roomie_js_save(); }

bool WebPage::Hidden() {
    EmscriptenVisibilityChangeEvent e{};
    // If the browser cannot tell, the page counts as visible.
    return emscripten_get_visibility_status(&e) == EMSCRIPTEN_RESULT_SUCCESS && e.hidden;
}

void WebPage::OnVisibilityChange(std::function<void(bool)> handler) {
    gVisibility = std::move(handler);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &onVisibility);
}

void WebPage::InstallConsole(std::function<std::string(const std::string&)> handler) {
    gConsole = std::move(handler);
    roomie_js_install_console();
}

void WebPage::SignalFirstFrame() { roomie_js_first_frame(); }

}  // namespace roomie
