#pragma once
// The engine's sound: keeps every playing source's clock and state, the same whichever backend
// renders it (OpenAL or the silent mixer), so scenes behave identically with and without a sound
// card. Frame phases:
//   frame start  - playing voices advance by the unscaled frame time x pitch; clips that reach
//                  their end stop (or wrap when looping)
//   after late update - the sound log reads this frame's new entries (final paths)
//   frame end    - after destroys: each voice's state goes to the backend
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayedSoundLog.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace roomie {

class AudioSource;
class AudioListener;
struct AudioVoice;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // The system of the current world, or null when it has none.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }
    PlayedSoundLog& log() { return log_; }

    // Sources call these.
    void Track(AudioSource& source);
    void Release(AudioVoice& voice);
    // For the app's life cycle: holds every sound still while the app is in the background.
    void SetOutputPaused(bool paused) { backend_->SetOutputPaused(paused); }
    // Sources with voices (playing or paused) right now.
    std::size_t trackedCount() const { return tracked_.size(); }

    void OnFrameStart() override;
    void OnAfterLateUpdate() override { log_.Settle(); }
    void OnFrameEnd() override;
    void OnQuit() override;

private:
    void advance(AudioSource& source, double seconds);
    void sync(AudioSource& source, const AudioListener* listener);
    void syncVoice(AudioVoice& voice, VoiceState state);

    std::unique_ptr<AudioBackend> backend_;
    PlayedSoundLog log_;
    std::vector<Ref<AudioSource>> tracked_;
};

}  // namespace roomie
