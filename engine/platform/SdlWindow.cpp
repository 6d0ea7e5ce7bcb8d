#include "engine/platform/SdlWindow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticSystem.h"
#include "engine/haptics/HeadlessHaptics.h"
#include "engine/haptics/SdlHaptics.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/MsaaSetting.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/internal/GlesBackend.h"
#include "engine/render/RenderSystem.h"

namespace roomie {
namespace {

constexpr int kMaxFingers = 10;  // touch ids 0..9, as a phone reports them
constexpr int kMouseTouchId = 0;
// Whether swaps wait for the display: presents timed in windows of kProbeSwaps after the first
// uploads, until one window shows they do not. Swaps that wait leave at least a display period
// between presents; a window averaging under nine tenths of one did not wait. A window of frames
// slower than the display tells nothing, so the next is timed too (a few clock reads a frame).
constexpr int kProbeFirstSwap = 10;
constexpr int kProbeSwaps = 60;
constexpr double kBlockingShare = 0.9;
constexpr int kFallbackRate = 60;  // frames per second when the display does not say

double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

// Keeps SDL's types out of the header. Null handles mean "not made yet", which lets the destructor
// clean up after an opening that stopped half way.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool mouseDown = false;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL finger -> touch id
    // True at index i while a finger holds touch id i; changes together with the map above.
    std::array<bool, kMaxFingers> usedIds{};
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

// The window and its context, its own framebuffer with `samples` (0: none) and a depth buffer to
// draw into; without them when the display offers no such framebuffer.
bool SdlWindow::createWindow(int samples, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    for (const bool own : {true, false}) {
        if (!own && samples < 0) break;
        const bool drawn = own && samples >= 0;
        // Depth alone, no stencil: nothing draws with one (the off-screen target has none either).
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, drawn ? 24 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, drawn && samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, drawn ? samples : 0);
        impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options_.width, options_.height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        impl_->context = impl_->window ? SDL_GL_CreateContext(impl_->window) : nullptr;
        if (impl_->context) {
            windowSamples_ = drawn ? samples : -1;
            if (!drawn && samples >= 0) Log::Info("window: no framebuffer of its own to draw into; frames go off-screen");
            return true;
        }
        closeWindow();
    }
    error = std::string("cannot open a window with an OpenGL ES 3 context: ") + SDL_GetError();
    return false;
}

void SdlWindow::closeWindow() {
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->context = nullptr;
    impl_->window = nullptr;
}

// The samples the frames will want: the stored setting, else what a console-driven window keeps;
// -1 when a player's first start has yet to pick from the renderer (never in a browser).
int SdlWindow::wantedSamples() const {
    if (!options_.msaaFromSettings) return options_.msaaSamples;
    const int stored = Prefs::GetInt(MsaaSetting::kKey, -1);
    if (MsaaSetting::Valid(stored)) return stored;
#ifdef __EMSCRIPTEN__
    return 0;  // a browser starts without multisampling and picks nothing (see MsaaSetting)
#else
    return options_.takeInput ? -1 : MsaaSetting::kDefault;
#endif
}

bool SdlWindow::openWindow(std::string& error) {
    // Real touches must not also arrive as mouse events (and the other way round).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    const int wanted = wantedSamples();
    if (!createWindow(wanted < 0 ? 0 : wanted, error)) return false;
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    if (wanted < 0) {
        // A player's first start: the pick comes from the renderer, before anything is drawn, and
        // the window is made again when its framebuffer does not have the samples picked.
        const int pick = MsaaSetting::PickFor(GlesBackend::CurrentRastersOnCpu());
        Log::Info("render: multisampling " + (pick ? std::to_string(pick) + "x" : std::string("off")) + " for this renderer");
        Prefs::SetInt(MsaaSetting::kKey, pick);
        if (pick != windowSamples_) {
            closeWindow();
            if (!createWindow(pick, error)) return false;
            SDL_GL_MakeCurrent(impl_->window, impl_->context);
        }
    }
    const bool vsync = SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0) == 0;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    displayRate_ = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                                           : kFallbackRate;
    if (options_.vsync && !vsync) {
        swapsBlock_ = false;
        Log::Info(std::string("window: no vsync (") + SDL_GetError() + "); the loop keeps " + std::to_string(displayRate_) +
                  " frames a second itself");
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(World& world, const WindowOptions& options, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->options_ = options;
    if (!w->openWindow(error)) return nullptr;
    GlesBackend::Options o;
    o.msaaSamples = options.msaaSamples;
    o.programCacheDir = options.programCacheDir;
    o.windowSamples = w->windowSamples_;
    auto backend = GlesBackend::Create(std::move(o), error);
    if (!backend) return nullptr;
    RenderSystem* render = world.GetSystem<RenderSystem>();
    if (!render) {
        error = "the world has no RenderSystem to draw into the window";
        return nullptr;
    }
    if (options.msaaFromSettings) w->msaa_ = std::make_unique<MsaaSetting>(*backend, options.takeInput);
    render->SetBackend(std::move(backend));
    // A player's window opens links; a console-driven one only logs them, as headless runs do.
    if (options.takeInput)
        Application::SetURLOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    // A player's window shakes the real device, or none; a console-driven one keeps the headless one.
    if (HapticSystem* haptics = world.GetSystem<HapticSystem>(); haptics && options.takeInput) {
        std::unique_ptr<HapticBackend> device = SdlHaptics::Open();
        haptics->SetBackend(device ? std::move(device) : std::make_unique<HeadlessHaptics>(false));
    }
    return w;
}

SdlWindow::~SdlWindow() {
    Application::SetURLOpener(nullptr);
    closeWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(impl_->window);
    if (options_.vsync && swapsBlock_) timeSwap();
    if (msaa_) msaa_->AfterFrame();
}

void SdlWindow::timeSwap() {
    const int n = swaps_++ - kProbeFirstSwap;
    if (n < 0) return;
    if (n % kProbeSwaps == 0) {
        probeStart_ = seconds();
        return;
    }
    if (n % kProbeSwaps != kProbeSwaps - 1) return;
    const double interval = (seconds() - probeStart_) / (kProbeSwaps - 1);
    swapsBlock_ = interval >= kBlockingShare / displayRate_;
    if (!swapsBlock_)
        Log::Info("window: swaps do not wait for the display (" + std::to_string(static_cast<int>(interval * 1e6)) +
                  " us apart); the loop keeps " + std::to_string(displayRate_) + " frames a second itself");
}

Vector2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The single gate for touches from mouse and fingers. Without takeInput the event is dropped here,
// while the callers still track which buttons and fingers are down.
void SdlWindow::queueTouch(InputSystem& input, int id, TouchPhase phase, Vector2 at) const {
    if (!options_.takeInput) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.id = id;
    e.phase = phase;
    e.position = at;
    input.Queue(e);
}

// Empties SDL's queue, then returns the state, which carries over from earlier calls: a minimised
// window keeps reporting Paused until an event restores it. Closed is final, since the other cases
// leave it alone.
PlatformState SdlWindow::PumpEvents(InputSystem& input) {
    Impl& s = *impl_;
    // The sizes are read once per call, so the events of one batch share the same scale. Window
    // size and drawable size differ on high-density displays.
    int winW = 1, winH = 1;
    SDL_GetWindowSize(s.window, &winW, &winH);
    const Vector2 drawable = drawableSize();
    // Window points to drawable pixels, origin moved to the bottom-left.
    auto pixels = [&](float x, float y) {
        // In an 800x600 window with a 1600x1200 drawable, both scales are 2, so a click at (100,
        // 50) becomes (200, 1100). The max avoids a division by zero for an empty window.
        const float sx = drawable.x / std::max(winW, 1), sy = drawable.y / std::max(winH, 1);
        return Vector2(x * sx, drawable.y - y * sy);
    };
    // SDL gives finger positions as fractions from 0 to 1, so they need no window size: (0.25,
    // 0.1) on 1600x1200 becomes (400, 1080).
    auto finger = [&](float x, float y) { return Vector2(x * drawable.x, (1 - y) * drawable.y); };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                state_ = PlatformState::Closed;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                if (state_ != PlatformState::Closed) state_ = PlatformState::Paused;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (state_ != PlatformState::Closed) state_ = PlatformState::Running;
                break;
            case SDL_WINDOWEVENT:
                if (state_ == PlatformState::Closed) break;
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) state_ = PlatformState::Paused;
                else if (ev.window.event == SDL_WINDOWEVENT_RESTORED) state_ = PlatformState::Running;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The flag pairs each Began with one Ended; a release whose press was not seen
                // here is ignored below.
                if (ev.button.button == SDL_BUTTON_LEFT && !s.mouseDown) {
                    s.mouseDown = true;
                    queueTouch(input, kMouseTouchId, TouchPhase::Began, pixels(ev.button.x, ev.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && s.mouseDown) {
                    s.mouseDown = false;
                    queueTouch(input, kMouseTouchId, TouchPhase::Ended, pixels(ev.button.x, ev.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion with the button held is a drag of touch 0; without it, the mouse merely
                // hovers and sends PointerMove, which has no touch id.
                if (s.mouseDown) {
                    queueTouch(input, kMouseTouchId, TouchPhase::Moved, pixels(ev.motion.x, ev.motion.y));
                } else if (options_.takeInput) {
                    InputEvent e;
                    e.kind = InputEvent::Kind::PointerMove;
                    e.position = pixels(ev.motion.x, ev.motion.y);
                    input.Queue(e);
                }
                break;
            case SDL_FINGERDOWN: {
                // Takes the lowest free id: with 0 and 2 in use, a new finger gets 1.
                const auto free = std::find(s.usedIds.begin(), s.usedIds.end(), false);
                // With ten fingers down, another one is not entered in the map, so its later
                // motion and release find nothing and are skipped too.
                if (free == s.usedIds.end()) break;
                const int id = static_cast<int>(free - s.usedIds.begin());
                s.usedIds[id] = true;
                s.fingers[ev.tfinger.fingerId] = id;
                queueTouch(input, id, TouchPhase::Began, finger(ev.tfinger.x, ev.tfinger.y));
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = s.fingers.find(ev.tfinger.fingerId);
                if (it == s.fingers.end()) break;
                const bool up = ev.type == SDL_FINGERUP;
                queueTouch(input, it->second, up ? TouchPhase::Ended : TouchPhase::Moved, finger(ev.tfinger.x, ev.tfinger.y));
                if (up) {
                    // The id is freed after the Ended event is queued, and before the erase, which
                    // invalidates the iterator that supplies it.
                    s.usedIds[it->second] = false;
                    s.fingers.erase(it);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Drops the system's key repeats, so a held key gives one KeyDown and one KeyUp.
                if (ev.key.repeat || !options_.takeInput) break;
                std::string name = SDL_GetKeyName(ev.key.keysym.sym);
                // Key names are passed on in lower case, "Left Shift" as "left shift". The lambda
                // takes an unsigned char because tolower is undefined for negative values, which
                // bytes outside ASCII could give.
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
                InputEvent e;
                e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                e.key = name;
                input.Queue(e);
                break;
            }
            default:
                break;
        }
    }
    return state_;
}

}  // namespace roomie
