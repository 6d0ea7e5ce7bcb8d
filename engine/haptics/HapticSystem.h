#pragma once
// The world's vibration: forwards pulses to a backend and remembers the last ones asked for, so
// the console and tests can tell a punch from a purchase. A window swaps in its device's backend.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/haptics/HapticBackend.h"

namespace roomie {

struct HapticRequest {
    std::string what;  // the game's name for it ("punch", "blast", "purchase")
    float strength = 0;
    int milliseconds = 0;
};

class HapticSystem : public EngineSystem {
public:
    static constexpr size_t kKept = 32;  // requests remembered, the oldest dropped first

    explicit HapticSystem(std::unique_ptr<HapticBackend> backend);

    // The system of the current world, or null when it has none.
    static HapticSystem* Current();

    void SetBackend(std::unique_ptr<HapticBackend> backend);
    const char* backendName() const { return backend_ ? backend_->name() : "none"; }
    bool available() const { return backend_ && backend_->available(); }
    // False (and nothing recorded) when the device has nothing that shakes.
    bool Request(const std::string& what, float strength, int milliseconds);

    bool headless() const;
    // The requests since the last drain, oldest first.
    std::vector<HapticRequest> Drain();

private:
    std::unique_ptr<HapticBackend> backend_;
    std::vector<HapticRequest> requests_;
};

}  // namespace roomie
