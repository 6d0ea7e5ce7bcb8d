#pragma once
// How the composition root plugs sound in. Call both once, after the world is made and before the
// first scene loads:
//   AddAudioSystem(world, headless ? AudioBackendKind::Silent : AudioBackendKind::OpenAL);
//   if (!AddMicrophoneSystem(world, kind, wavPath, error)) { print error; exit 2; }
// OpenAL without a device falls back to the silent mixer with one warning.
#include <string>

namespace roomie {

class World;

enum class AudioBackendKind { OpenAL, Silent };
enum class MicrophoneKind {
    Device,   // the platform's microphones (OpenAL capture)
    WavFile,  // `--mic FILE.wav`
    None,     // `--no-mic`, and headless runs without --mic
};

// Also registers the clip loader, so "Sounds/tick1" loads from then on.
void AddAudioSystem(World& world, AudioBackendKind kind);
// False with the reason when the WAV file cannot be read (nothing is added then).
bool AddMicrophoneSystem(World& world, MicrophoneKind kind, const std::string& wavFile, std::string& error);

}  // namespace roomie
