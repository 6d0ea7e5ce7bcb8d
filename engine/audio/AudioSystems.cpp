/*
 * Builds the two sound systems and hands them to the world, choosing a backend for each from the
 * requested kind. Output always gets a backend, since a failed open falls through to the silent
 * one, while microphone input may end up with none.
 */
#include "engine/audio/AudioSystems.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MicrophoneSystem.h"
#include "engine/audio/internal/OpenALBackend.h"
#include "engine/audio/internal/OpenALCapture.h"
#include "engine/audio/internal/SilentAudioBackend.h"
#include "engine/audio/internal/WavFileMicrophone.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace roomie {

void AddAudioSystem(World& world, AudioBackendKind kind) {
    AudioClip::RegisterLoader();
    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::OpenAL) {
        auto openal = std::make_unique<OpenALBackend>();
        std::string error;
        if (openal->Open(error))
            backend = std::move(openal);
        else
            Log::Warning(error + "; the game runs without sound");
    }
    // Reached both when silence was asked for and when the device failed to open, so AudioSystem
    // can use its backend without a null check.
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

bool AddMicrophoneSystem(World& world, MicrophoneKind kind, const std::string& wavFile, std::string& error) {
    std::unique_ptr<MicrophoneBackend> backend;
    if (kind == MicrophoneKind::Device) {
        backend = std::make_unique<OpenALCapture>();
    } else if (kind == MicrophoneKind::WavFile) {
        backend = WavFileMicrophone::FromFile(wavFile, error);
        if (!backend) return false;
    }
    // For None the backend is still null here. The system is added all the same and reports an
    // empty device list.
    world.AddSystem(std::make_unique<MicrophoneSystem>(std::move(backend)));
    return true;
}

}  // namespace roomie
