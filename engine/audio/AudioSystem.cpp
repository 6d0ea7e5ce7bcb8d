/*
 * Drives the playing sources through each frame. At frame start every tracked source's voices move
 * on by unscaled time, and finished ones are removed; at frame end their gain, pitch, direction
 * and position are worked out against the listener and sent to the backend. Sources enter the list
 * through Track and leave it at frame end once they have no voices. The position kept in the voice
 * is the one that counts, and the backend is told to follow it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

constexpr float kNearlyHere = 1e-4f;  // world units: a source this close to the listener is dead ahead

// Ahead for a 2D source, the true direction for a 3D one, in between for a blend.
Vector3 blendDirection(Vector3 local, float blend) {
    const Vector3 ahead(0, 0, 1);
    if (blend <= 0 || glm::length(local) < kNearlyHere) return ahead;
    const Vector3 mixed = glm::mix(ahead, glm::normalize(local), std::min(blend, 1.0f));
    // Halfway between ahead and directly behind, the two directions cancel out to a zero vector,
    // which cannot be normalized.
    return glm::length(mixed) < kNearlyHere ? ahead : glm::normalize(mixed);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() { OnQuit(); }

AudioSystem* AudioSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AudioSystem>() : nullptr;
}

// Called for every new voice, so a source that is already listed is left alone; a second entry
// would advance its clock twice per frame.
void AudioSystem::Track(AudioSource& source) {
    for (const auto& r : tracked_)
        if (r.get() == &source) return;
    tracked_.emplace_back(&source);
}

void AudioSystem::Release(AudioVoice& voice) {
    // An id of 0 means the backend holds nothing for this voice. Resetting it makes a second
    // Release harmless.
    if (voice.backendId != 0) backend_->Stop(voice.backendId);
    voice.backendId = 0;
}

void AudioSystem::OnQuit() {
    // Stop hands voices back through Release but does not touch tracked_, so the loop can run over
    // it. The destructor calls this again, and then finds an empty list.
    for (const auto& r : tracked_)
        if (AudioSource* s = r.get()) s->Stop();
    tracked_.clear();
}

// ---- the clock -------------------------------------------------------------------------------

void AudioSystem::OnFrameStart() {
    World* world = World::CurrentOrNull();
    if (!world) return;
    const double seconds = world->time().unscaledDeltaTime;
    for (const auto& r : tracked_)
        if (AudioSource* s = r.get()) advance(*s, seconds);
}

void AudioSystem::advance(AudioSource& source, double seconds) {
    const double rate = source.playbackRate();
    // Returns false when the voice has played out, leaving its removal to the caller.
    auto step = [&](AudioVoice& v, bool looping) {
        // A voice the backend has not started yet began this very frame: its clock starts now.
        if (v.paused || !v.started) return true;
        const double frames = v.clip->samples();
        // At pitch 1.5, a frame of 0.02 s moves a 44100 Hz clip on by 1323 frames.
        v.frame += seconds * rate * v.clip->frequency();
        if (v.frame < frames) return true;
        if (!looping) return false;
        // Keeps the overshoot, so a loop does not drift: position 1010 in a clip of 1000 frames
        // continues at 10.
        v.frame = std::fmod(v.frame, frames);
        return true;
    };
    if (AudioVoice* main = source.mainVoice(); main && !step(*main, source.loop)) source.EndMainVoice();
    auto& shots = source.oneShots();
    for (auto it = shots.begin(); it != shots.end();) {
        if (step(*it, false)) {
            ++it;
        } else {
            Release(*it);
            it = shots.erase(it);
        }
    }
}

// ---- the backend -----------------------------------------------------------------------------

void AudioSystem::OnFrameEnd() {
    const AudioListener* listener = AudioListener::main();
    // Runs before the loop below, which dereferences each entry without a check.
    std::erase_if(tracked_, [](const Ref<AudioSource>& r) { return !r || !r->hasVoices(); });
    for (const auto& r : tracked_) sync(*r, listener);
    backend_->EndFrame();
}

void AudioSystem::sync(AudioSource& source, const AudioListener* listener) {
    VoiceState state;
    float distanceGain = 1;
    if (listener) {
        const Vector3 local = listener->ToListenerSpace(source.transform().position());
        const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
        // At blend 0.5, an attenuation of 0.2 gives 0.6, halfway between full volume and the 3D
        // gain.
        distanceGain = glm::mix(1.0f, source.DistanceAttenuation(glm::length(local)), blend);
        state.direction = blendDirection(local, blend);
    }
    const float gain = source.mute ? 0.0f : std::max(source.volume, 0.0f) * distanceGain;
    state.pitch = source.playbackRate();
    if (AudioVoice* main = source.mainVoice()) {
        // A new clip put on a playing source ends the old one, as a player would.
        if (main->clip != source.clip) {
            source.EndMainVoice();
        } else {
            state.loop = source.loop;
            state.gain = gain;
            syncVoice(*main, state);
        }
    }
    state.loop = false;
    for (AudioVoice& v : source.oneShots()) {
        state.gain = gain * v.volumeScale;
        syncVoice(v, state);
    }
}

void AudioSystem::syncVoice(AudioVoice& voice, VoiceState state) {
    state.frame = voice.frame;
    state.paused = voice.paused;
    state.seek = voice.seek;
    // Cleared once copied into the state, so one seek causes one jump and not one every frame.
    voice.seek = false;
    if (!voice.started) {
        // Set whatever Start returns: a voice that got id 0 makes no sound, but its clock still
        // runs and it ends on time.
        voice.started = true;
        voice.backendId = backend_->Start(voice.clip, state);
        return;
    }
    if (voice.backendId != 0) backend_->Sync(voice.backendId, state);
}

}  // namespace roomie
