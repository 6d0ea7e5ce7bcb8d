/*
 * Runs one recording at a time, from a backend into a clip. Start checks the request, opens the
 * device and creates the clip; each OnFrameStart then reads the new samples and write copies them
 * in at position_. Recording stops through End, whether the caller asks, a clip without looping
 * fills up, a new recording starts or the system quits.
 */
#include "engine/audio/MicrophoneSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace roomie {

MicrophoneSystem::MicrophoneSystem(std::unique_ptr<MicrophoneBackend> backend) : backend_(std::move(backend)) {}

MicrophoneSystem::~MicrophoneSystem() { OnQuit(); }

MicrophoneSystem* MicrophoneSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<MicrophoneSystem>() : nullptr;
}

std::vector<std::string> MicrophoneSystem::devices() const {
    return backend_ ? backend_->Devices() : std::vector<std::string>{};
}

// False whenever nothing is recording, even for an empty name, so the queries and End need no
// check of their own.
bool MicrophoneSystem::isThisDevice(const std::string& device) const {
    return recording_ && (device.empty() || device == device_);
}

std::shared_ptr<AudioClip> MicrophoneSystem::Start(const std::string& device, bool loop, int lengthSec,
                                                   int frequency) {
    const auto names = devices();
    if (names.empty()) {
        Log::Warning("there is no microphone to record from");
        return nullptr;
    }
    const std::string name = device.empty() ? names.front() : device;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        Log::Warning("there is no microphone named '" + name + "'");
        return nullptr;
    }
    if (lengthSec < 1 || lengthSec > kMaxLengthSeconds || frequency < AudioClip::kMinFrequency ||
        frequency > AudioClip::kMaxFrequency) {
        Log::Warning("a recording of " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                     " Hz is out of range");
        return nullptr;
    }
    // The running recording is closed before the device is opened again. It stays ended even if
    // Open then fails.
    if (recording_) End(device_);
    std::string error;
    if (!backend_->Open(name, frequency, error)) {
        Log::Warning(error);
        return nullptr;
    }
    // One channel, so 10 s at 44100 Hz makes a clip of 441000 samples.
    clip_ = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    device_ = name;
    loop_ = loop;
    position_ = 0;
    recording_ = true;
    return clip_;
}

bool MicrophoneSystem::IsRecording(const std::string& device) const { return isThisDevice(device); }

int MicrophoneSystem::GetPosition(const std::string& device) const { return isThisDevice(device) ? position_ : 0; }

void MicrophoneSystem::End(const std::string& device) {
    if (!isThisDevice(device)) return;
    backend_->Close();
    // clip_ is kept, so write can still finish its pass after ending the recording from inside its
    // loop.
    recording_ = false;
}

void MicrophoneSystem::OnFrameStart() {
    if (!recording_) return;
    World* world = World::CurrentOrNull();
    incoming_.clear();
    // Without a world the elapsed time is 0, so a backend that uses it as its clock does not move
    // on.
    backend_->Read(world ? world->time().unscaledDeltaTime : 0.0, incoming_);
    write(incoming_);
}

void MicrophoneSystem::write(const std::vector<float>& samples) {
    const int length = clip_->samples();
    std::span<const float> rest(samples);
    while (!rest.empty() && recording_) {
        // Never more than fits before the end of the clip. With length 100 and position 90, a
        // batch of 30 writes 10 samples at 90; a loop then writes the other 20 from 0 and stops at
        // position 20, while a recording that does not loop drops them.
        const auto n = std::min<std::size_t>(rest.size(), static_cast<std::size_t>(length - position_));
        clip_->SetData(rest.first(n), position_);
        rest = rest.subspan(n);
        position_ += static_cast<int>(n);
        if (position_ < length) continue;
        if (loop_) {
            position_ = 0;
        } else {
            // A full clip that does not loop ends the recording, keeping what it holds.
            End(device_);
        }
    }
}

void MicrophoneSystem::OnQuit() {
    // Closes the device if it is still open; the destructor may call this again, when recording_
    // is already false.
    if (recording_) End(device_);
}

}  // namespace roomie
