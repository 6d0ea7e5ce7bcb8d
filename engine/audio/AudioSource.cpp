/*
 * Holds the voices of one source, at most one for its clip plus a list of one-shots, and works out
 * what they sound like at their current positions. Play and PlayOneShot create voices and register
 * the source with the AudioSystem, which moves their positions on and passes their state to the
 * backend. Pause and UnPause flip a flag on each voice, while Stop hands the voices back and drops
 * them. The output taps compute samples straight from clip data and voice positions, so they need
 * nothing from the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void AudioSource::Reflect(Reflector<AudioSource>& r) {
    ROOMIE_FIELDS(r, clip, playOnAwake, loop, volume, pitch, mute, spatialBlend, rolloffMode, minDistance,
                  maxDistance);
    r.property("isPlaying", &AudioSource::isPlaying);
    r.property("time", static_cast<float (AudioSource::*)() const>(&AudioSource::time),
               static_cast<void (AudioSource::*)(float)>(&AudioSource::time));
    r.method("Play", &AudioSource::Play);
    r.method("Pause", &AudioSource::Pause);
    r.method("UnPause", &AudioSource::UnPause);
    r.method("Stop", &AudioSource::Stop);
    r.method("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A disabled or destroyed source falls silent, as its object leaves the scene.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::release(AudioVoice& v) {
    // Without a system there is no backend voice to stop, and the caller still drops its own
    // state.
    if (AudioSystem* system = AudioSystem::Current()) system->Release(v);
}

// Only a source that is in the scene plays: one that is not could never be told to stop.
bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("'" + object().path() + "': a disabled audio source cannot play");
    return false;
}

void AudioSource::Play() {
    if (!clip || !canPlay()) return;
    // The old voice is handed back first, because its backendId is lost when main_ is replaced.
    if (main_) release(*main_);
    main_ = std::make_unique<AudioVoice>();
    main_->clip = clip;
    if (AudioSystem* system = AudioSystem::Current()) {
        system->Track(*this);
        system->log().Record(*this, clip->name(), 1.0f);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !canPlay()) return;
    AudioVoice v;
    v.clip = std::move(oneShot);
    v.oneShot = true;
    v.volumeScale = volumeScale;
    // Copied before v is moved into the list, since the log entry below still needs it.
    const std::string name = v.clip->name();
    oneShots_.push_back(std::move(v));
    if (AudioSystem* system = AudioSystem::Current()) {
        system->Track(*this);
        system->log().Record(*this, name, volumeScale);
    }
}

void AudioSource::Pause() {
    if (main_) main_->paused = true;
    for (AudioVoice& v : oneShots_) v.paused = true;
}

void AudioSource::UnPause() {
    if (main_) main_->paused = false;
    for (AudioVoice& v : oneShots_) v.paused = false;
}

void AudioSource::Stop() {
    // Each voice goes back to the system while it still exists; clearing first would lose the ids
    // needed to silence the backend.
    if (main_) release(*main_);
    for (AudioVoice& v : oneShots_) release(v);
    main_.reset();
    oneShots_.clear();
}

void AudioSource::EndMainVoice() {
    if (main_) release(*main_);
    main_.reset();
}

bool AudioSource::isPlaying() const {
    if (main_ && !main_->paused) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const AudioVoice& v) { return !v.paused; });
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->frame / main_->clip->frequency()) : 0.0f;
}

void AudioSource::time(float seconds) {
    if (!main_) return;
    // The largest double below the sample count, so that the position always truncates to a valid
    // frame. In a clip of 88200 samples, seeking past the end lands just under 88200, and mixVoice
    // reads frame 88199.
    const double last = std::nextafter(static_cast<double>(main_->clip->samples()), 0.0);
    main_->frame = std::clamp(static_cast<double>(seconds) * main_->clip->frequency(), 0.0, last);
    // The backend runs its own playback, so the flag tells it to jump at the next sync instead of
    // carrying on.
    main_->seek = true;
}

float AudioSource::playbackRate() const { return std::clamp(pitch, 0.0f, kMaxPitch); }

// With minDistance 1 and maxDistance 5, a distance of 3 gives 0.5 in linear mode and 1/3 in
// logarithmic mode. Negative limits count as 0, and a maxDistance below minDistance is raised to
// it, which makes linear rolloff drop straight to 0 past that point.
float AudioSource::DistanceAttenuation(float distance) const {
    const float lo = std::max(minDistance, 0.0f);
    const float hi = std::max(maxDistance, lo);
    if (distance <= lo) return 1.0f;
    if (rolloffMode == AudioRolloffMode::Linear)
        return hi > lo ? std::clamp(1.0f - (distance - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
    // Logarithmic: halves with every doubling of distance past minDistance, held beyond maxDistance.
    return lo / std::min(distance, std::max(hi, lo));
}

// Walks backwards from the position, one output sample per step of pitch x clipRate / kOutputRate
// clip frames, with linear interpolation; the newest sample lands at the end of `out`.
void AudioSource::mixVoice(const AudioVoice& v, std::span<float> out, int channel) const {
    const AudioClip& c = *v.clip;
    const int channels = c.channels();
    if (channel < 0 || channel >= channels || out.empty()) return;
    const auto& data = c.interleaved();
    const double frames = c.samples();
    // Clip frames per output sample: a 22050 Hz clip at pitch 1 moves by 0.5, so every other
    // output sample falls halfway between two frames.
    const double step = playbackRate() * c.frequency() / kOutputRate;
    const float gain = volume * v.volumeScale;
    const bool wraps = !v.oneShot && loop;
    double at = v.frame;
    for (std::size_t i = out.size(); i-- > 0; at -= step) {
        double pos = at;
        if (pos < 0) {
            if (!wraps) break;  // before the start of a clip that does not loop: silence
            // fmod keeps the sign, so in a clip of 10 frames -3 becomes 7. An exact multiple such
            // as -10 comes out as 10, one past the last frame, and the next line brings it back to
            // 0.
            pos = std::fmod(pos, frames) + frames;
            if (pos >= frames) pos -= frames;
        }
        const auto i0 = static_cast<std::size_t>(pos);
        // The last frame has no successor: a looping voice blends towards frame 0 so the seam
        // stays smooth, any other repeats the last frame.
        const std::size_t i1 = i0 + 1 < static_cast<std::size_t>(frames) ? i0 + 1 : (wraps ? 0 : i0);
        const float t = static_cast<float>(pos - static_cast<double>(i0));
        const float a = data[i0 * channels + channel];
        const float b = data[i1 * channels + channel];
        // Added rather than assigned, because the voices share one buffer; GetOutputData zeroes it
        // beforehand.
        out[i] += (a + (b - a) * t) * gain;
    }
}

void AudioSource::GetOutputData(std::span<float> out, int channel) const {
    // Cleared before the mute check, so a muted or silent source leaves zeros and not the caller's
    // old samples.
    std::fill(out.begin(), out.end(), 0.0f);
    if (mute) return;
    if (main_ && !main_->paused) mixVoice(*main_, out, channel);
    for (const AudioVoice& v : oneShots_)
        if (!v.paused) mixVoice(v, out, channel);
}

void AudioSource::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const {
    const int bins = static_cast<int>(out.size());
    if (!SpectrumAnalyzer::ValidBinCount(bins)) {
        Log::Error("GetSpectrumData needs a power of two from 64 to 8192 bins, got " + std::to_string(bins));
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    // The analyzer is given two samples for each bin, so 64 bins take the latest 128 samples.
    tap_.resize(static_cast<std::size_t>(2 * bins));
    GetOutputData(std::span<float>(tap_), channel);
    SpectrumAnalyzer::ForBins(bins).Analyze(tap_, window, out);
}

}  // namespace roomie
