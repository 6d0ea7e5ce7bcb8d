#include "engine/audio/internal/OpenALBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Log.h"

namespace roomie {
namespace {

constexpr float kMinAlPitch = 0.01f;   // OpenAL needs a positive pitch; below this a voice holds still
constexpr float kOutputScale = 32767.0f;  // float sample to 16-bit

struct Buffer {
    std::weak_ptr<AudioClip> clip;
    const AudioClip* key = nullptr;
    std::uint32_t version = 0;
    ALuint id = 0;
    int users = 0;
    bool current() const {
        auto c = clip.lock();
        return c && c.get() == key && c->version() == version;
    }
};

struct Voice {
    ALuint source = 0;
    Buffer* buffer = nullptr;
    int frames = 0;
    int frequency = 0;
    // What was last handed to OpenAL, so unchanged values cost no call.
    float gain = -1;
    float pitch = -1;
    int loop = -1;
    Vector3 direction{0, 0, 0};
};

// A frame distance on a clip, the short way round for a looping one.
double frameDistance(double a, double b, double frames, bool loop) {
    double d = std::abs(a - b);
    if (loop && frames > 0) d = std::min(d, frames - std::fmod(d, frames));
    return d;
}

}  // namespace

struct OpenALBackend::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<AudioBackend::VoiceId, Voice> voices;
    std::vector<std::unique_ptr<Buffer>> buffers;
    AudioBackend::VoiceId nextId = 1;
    bool warnedNoSource = false;
    bool outputPaused = false;

    Buffer* bufferFor(const std::shared_ptr<AudioClip>& clip) {
        for (auto& b : buffers)
            if (b->key == clip.get() && b->current()) return b.get();
        auto b = std::make_unique<Buffer>();
        b->clip = clip;
        b->key = clip.get();
        b->version = clip->version();
        alGetError();
        alGenBuffers(1, &b->id);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        std::vector<ALshort> pcm(clip->interleaved().size());
        std::transform(clip->interleaved().begin(), clip->interleaved().end(), pcm.begin(),
                       [](float v) { return static_cast<ALshort>(std::lround(std::clamp(v, -1.0f, 1.0f) * kOutputScale)); });
        alBufferData(b->id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b->id);
            return nullptr;
        }
        buffers.push_back(std::move(b));
        return buffers.back().get();
    }

    void apply(Voice& v, const VoiceState& s) {
        const float pitch = std::max(s.pitch, kMinAlPitch);
        if (s.gain != v.gain) alSourcef(v.source, AL_GAIN, v.gain = s.gain);
        if (pitch != v.pitch) alSourcef(v.source, AL_PITCH, v.pitch = pitch);
        if (int loop = s.loop ? 1 : 0; loop != v.loop) alSourcei(v.source, AL_LOOPING, v.loop = loop);
        if (s.direction != v.direction) {
            v.direction = s.direction;
            // The engine looks along +z; OpenAL's listener along -z.
            alSource3f(v.source, AL_POSITION, s.direction.x, s.direction.y, -s.direction.z);
        }
    }

    bool holdsStill(const VoiceState& s) const { return outputPaused || s.paused || s.pitch < kMinAlPitch; }

    void seek(Voice& v, double frame) {
        // A stopped source is rewound first: the browser's OpenAL cannot seek one (it throws) and
        // would start it from the beginning on play; rewound, every OpenAL keeps the new offset.
        ALint st = AL_INITIAL;
        alGetSourcei(v.source, AL_SOURCE_STATE, &st);
        if (st == AL_STOPPED) alSourceRewind(v.source);
        alSourcei(v.source, AL_SAMPLE_OFFSET, std::clamp(static_cast<ALint>(frame), 0, std::max(v.frames - 1, 0)));
    }
};

OpenALBackend::OpenALBackend() : state_(std::make_unique<State>()) {}

OpenALBackend::~OpenALBackend() {
    if (!state_->context) return;
    for (auto& [id, v] : state_->voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    state_->voices.clear();
    for (auto& b : state_->buffers) alDeleteBuffers(1, &b->id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state_->context);
    alcCloseDevice(state_->device);
}

bool OpenALBackend::Open(std::string& error) {
    // One warning of our own says it all when there is no device; OpenAL Soft's log would repeat it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    state_->device = alcOpenDevice(nullptr);
    if (!state_->device) {
        error = "no audio output device could be opened";
        return false;
    }
    state_->context = alcCreateContext(state_->device, nullptr);
    if (!state_->context || !alcMakeContextCurrent(state_->context)) {
        if (state_->context) alcDestroyContext(state_->context);
        state_->context = nullptr;
        alcCloseDevice(state_->device);
        state_->device = nullptr;
        error = "the audio device gives no context";
        return false;
    }
    alDistanceModel(AL_NONE);
    return true;
}

std::string OpenALBackend::deviceName() const {
    if (!state_->device) return {};
    const ALCchar* n = alcGetString(state_->device, ALC_DEVICE_SPECIFIER);
    return n ? n : "";
}

AudioBackend::VoiceId OpenALBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceState& s) {
    if (!state_->context || !clip) return 0;
    Buffer* buffer = state_->bufferFor(clip);
    if (!buffer) return 0;
    Voice v;
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) {
        // Out of OpenAL sources: this voice keeps its state but makes no sound.
        if (!state_->warnedNoSource) Log::Warning("OpenAL has no free source; some sounds are silent");
        state_->warnedNoSource = true;
        return 0;
    }
    v.buffer = buffer;
    v.frames = clip->samples();
    v.frequency = clip->frequency();
    ++buffer->users;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer->id));
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
    state_->apply(v, s);
    state_->seek(v, s.frame);
    if (!state_->holdsStill(s)) alSourcePlay(v.source);
    const VoiceId id = state_->nextId++;
    state_->voices.emplace(id, v);
    return id;
}

void OpenALBackend::Sync(VoiceId id, const VoiceState& s) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end()) return;
    Voice& v = it->second;
    state_->apply(v, s);
    ALint st = AL_INITIAL;
    alGetSourcei(v.source, AL_SOURCE_STATE, &st);
    if (state_->holdsStill(s)) {
        if (st == AL_PLAYING) alSourcePause(v.source);
        if (s.seek) state_->seek(v, s.frame);
        return;
    }
    ALint offset = 0;
    alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
    const bool drifted = frameDistance(offset, s.frame, v.frames, s.loop) > kResyncSeconds * v.frequency;
    if (st != AL_PLAYING) {
        // Paused, or OpenAL ran out ahead of the engine's clock: carry on from where the engine is.
        if (st == AL_STOPPED || s.seek || drifted) state_->seek(v, s.frame);
        alSourcePlay(v.source);
    } else if (s.seek || drifted) {
        state_->seek(v, s.frame);
    }
}

void OpenALBackend::Stop(VoiceId id) {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end()) return;
    Voice& v = it->second;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
    if (v.buffer) --v.buffer->users;
    state_->voices.erase(it);
}

void OpenALBackend::EndFrame() {
    // A buffer goes once no voice uses it and its clip is gone or has newer samples.
    auto& buffers = state_->buffers;
    std::erase_if(buffers, [](const std::unique_ptr<Buffer>& b) {
        if (b->users > 0 || b->current()) return false;
        alDeleteBuffers(1, &b->id);
        return true;
    });
}

void OpenALBackend::SetOutputPaused(bool paused) {
    state_->outputPaused = paused;
    // Resuming waits for the next frame's sync, which also puts each voice back on the engine's clock.
    if (paused)
        for (auto& [id, v] : state_->voices) alSourcePause(v.source);
}

std::optional<OpenALBackend::VoiceProbe> OpenALBackend::Probe(VoiceId id) const {
    auto it = state_->voices.find(id);
    if (it == state_->voices.end()) return std::nullopt;
    const Voice& v = it->second;
    VoiceProbe p;
    ALint st = 0, loop = 0, offset = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &st);
    alGetSourcei(v.source, AL_LOOPING, &loop);
    alGetSourcei(v.source, AL_SAMPLE_OFFSET, &offset);
    alGetSourcef(v.source, AL_GAIN, &p.gain);
    alGetSourcef(v.source, AL_PITCH, &p.pitch);
    alGetSource3f(v.source, AL_POSITION, &p.position.x, &p.position.y, &p.position.z);
    p.playing = st == AL_PLAYING;
    p.paused = st == AL_PAUSED;
    p.looping = loop == AL_TRUE;
    p.frame = offset;
    return p;
}

std::size_t OpenALBackend::voiceCount() const { return state_->voices.size(); }
std::size_t OpenALBackend::bufferCount() const { return state_->buffers.size(); }

}  // namespace roomie
