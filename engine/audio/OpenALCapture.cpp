#include "engine/audio/internal/OpenALCapture.h"

#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A browser's capture device opens at once and hears nothing until the player allows the
// microphone, and nothing ever if they refuse. So the page is asked first: it opens only once it
// is allowed; until then the page asks the player (and says so), as a device that will not open.
EM_JS(int, roomie_js_microphone_allowed, (), {
    return window.roomiePage && window.roomiePage.microphoneAllowed ? (window.roomiePage.microphoneAllowed() ? 1 : 0) : 1;
});
#endif

namespace roomie {
namespace {

constexpr float kCaptureScale = 1.0f / 32768.0f;  // 16-bit sample to float

}  // namespace

struct OpenALCapture::State {
    ALCdevice* device = nullptr;
    std::vector<ALshort> pcm;
};

OpenALCapture::OpenALCapture() : state_(std::make_unique<State>()) {}

OpenALCapture::~OpenALCapture() { Close(); }

std::vector<std::string> OpenALCapture::Devices() const {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    std::vector<std::string> out;
    // A list of names, each ended by a zero, the whole list by an empty name.
    const ALCchar* list = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    // Each step skips one name and its zero: for "A", "BC" the pointer moves 2, then 3, then meets
    // the empty name and stops. A null list gives no devices.
    for (const ALCchar* p = list; p && *p; p += std::string(p).size() + 1) out.emplace_back(p);
    return out;
}

bool OpenALCapture::Open(const std::string& device, int frequency, std::string& error) {
    Close();
#ifdef __EMSCRIPTEN__
    if (!roomie_js_microphone_allowed()) {
        error = "the browser has not let the game use the microphone";
        return false;
    }
#endif
    const auto bufferFrames = static_cast<ALCsizei>(frequency * kBufferSeconds);
    state_->device = alcCaptureOpenDevice(device.c_str(), static_cast<ALCuint>(frequency), AL_FORMAT_MONO16, bufferFrames);
    if (!state_->device) {
        error = "the microphone '" + device + "' cannot be opened";
        return false;
    }
    alcCaptureStart(state_->device);
    return true;
}

void OpenALCapture::Read(double, std::vector<float>& out) {
    if (!state_->device) return;
    ALCint available = 0;
    alcGetIntegerv(state_->device, ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0) return;
    state_->pcm.resize(static_cast<std::size_t>(available));
    alcCaptureSamples(state_->device, state_->pcm.data(), available);
    for (ALshort s : state_->pcm) out.push_back(static_cast<float>(s) * kCaptureScale);
}

void OpenALCapture::Close() {
    if (!state_->device) return;
    alcCaptureStop(state_->device);
    alcCaptureCloseDevice(state_->device);
    state_->device = nullptr;
}

}  // namespace roomie
