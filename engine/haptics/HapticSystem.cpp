/*
 * Request turns a pulse away while no backend can shake, and otherwise plays it and logs it. Drain
 * hands over that log and leaves it empty, while a change of backend does not touch it.
 */
#include "engine/haptics/HapticSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/haptics/HeadlessHaptics.h"

namespace roomie {

HapticSystem::HapticSystem(std::unique_ptr<HapticBackend> backend) : backend_(std::move(backend)) {}

HapticSystem* HapticSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<HapticSystem>() : nullptr;
}

void HapticSystem::SetBackend(std::unique_ptr<HapticBackend> backend) { backend_ = std::move(backend); }

bool HapticSystem::Request(const std::string& what, float strength, int milliseconds) {
    // available() is also false without a backend, so the call below never meets null.
    if (!available() || milliseconds <= 0) return false;
    strength = std::clamp(strength, 0.0f, 1.0f);
    backend_->Rumble(strength, milliseconds);
    // With 32 kept, the 33rd pushes out the first.
    if (requests_.size() >= kKept) requests_.erase(requests_.begin());
    requests_.push_back({what, strength, milliseconds});
    return true;
}

bool HapticSystem::headless() const { return dynamic_cast<const HeadlessHaptics*>(backend_.get()) != nullptr; }

std::vector<HapticRequest> HapticSystem::Drain() { return std::exchange(requests_, {}); }

}  // namespace roomie
