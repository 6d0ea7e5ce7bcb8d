#pragma once
// Plays clips on its object. Playback time runs on unscaled frame time (a time scale of 0 does not
// freeze sound) multiplied by the pitch; it is kept by the engine, identically with and without a
// sound device, and advanced by the AudioSystem at the start of every frame. A source with no
// AudioSystem in its world keeps its state but its time never moves.
//
// Output taps (GetOutputData, GetSpectrumData) read the samples the source is playing at the
// moment: the clip's channel `channel` just behind the playback position, resampled by the pitch
// to kOutputRate, summed over the source's voices (its clip and its one-shots), each scaled by the
// source's volume (and a one-shot's scale); a muted, paused or stopped source reads silence.
// Distance and 3D panning do not enter. Spectrum normalisation: see SpectrumAnalyzer.h (a
// full-scale sine on a bin centre at volume 0.5 reads 0.5 there).
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Behaviour {
    ROOMIE_REFLECT(AudioSource)

    static constexpr int kOutputRate = 44100;  // samples per second of the output taps
    static constexpr float kMaxPitch = 3.0f;   // pitch is clamped to [0, kMaxPitch]

    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = true;                  // plays `clip` whenever the source becomes enabled
    bool loop = false;
    float volume = 1;                         // 0..1
    float pitch = 1;                          // playback speed; 1 is as recorded
    bool mute = false;
    float spatialBlend = 0;                   // 0: 2D, 1: fully 3D
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;                    // world units: full volume inside
    float maxDistance = 500;                  // world units: where linear rolloff reaches silence

    // Plays `clip` from the start (a playing clip restarts). A disabled source warns and stays quiet.
    void Play();
    // `clip` on top of whatever plays, at volume x volumeScale, to its end; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Pause();
    // Resumes where Pause stopped.
    void UnPause();
    void Stop();
    // Playing and not paused: the clip or a one-shot.
    bool isPlaying() const;
    // Seconds into `clip` of the current playback; 0 when stopped. Setting it jumps there (clamped
    // to the clip) and does nothing while stopped.
    float time() const;
    void time(float seconds);

    // `out.size()` samples, oldest first, ending at the current position.
    void GetOutputData(std::span<float> out, int channel) const;
    void GetOutputData(std::vector<float>& out, int channel) const { GetOutputData(std::span<float>(out), channel); }
    // `out.size()` bins (a power of two, 64..8192); a wrong size logs an error and reads zeros.
    void GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const;
    void GetSpectrumData(std::vector<float>& out, int channel, FFTWindow window) const {
        GetSpectrumData(std::span<float>(out), channel, window);
    }

    // Gain from distance alone, for a listener `distance` world units away (1 inside minDistance).
    float DistanceAttenuation(float distance) const;

    // For the AudioSystem.
    AudioVoice* mainVoice() { return main_.get(); }
    std::vector<AudioVoice>& oneShots() { return oneShots_; }
    bool hasVoices() const { return main_ || !oneShots_.empty(); }
    // Ends the clip's own voice (it played out, or the clip was swapped), leaving one-shots be.
    void EndMainVoice();
    float playbackRate() const;  // clamped pitch

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool canPlay() const;
    void release(AudioVoice& v);
    void mixVoice(const AudioVoice& v, std::span<float> out, int channel) const;

    std::unique_ptr<AudioVoice> main_;
    std::vector<AudioVoice> oneShots_;
    mutable std::vector<float> tap_;  // scratch for the spectrum, kept so a frame allocates nothing
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::AudioRolloffMode, Logarithmic, Linear)
