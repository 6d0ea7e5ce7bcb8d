#pragma once
// A digest of the game's state: the stored preferences, the active scene, and every loaded object's
// path, activeSelf and local transform rounded to 3 decimals. The console's `hash` and --replay
// print the same one, so a replay can be checked against the run it recorded.
#include <cstdint>
#include <string>

namespace roomie {

class World;
class PrefsStore;

class StateHash {
public:
    // FNV-1a 64 as 16 lower-case hex digits.
    static std::string Of(const World& world, const PrefsStore& prefs);
    static std::uint64_t Fnv1a(const std::string& bytes);
};

}  // namespace roomie
