#pragma once
// The first-run hints' order and memory: each hint is shown until the player has done what it
// teaches, then never again, across runs (stored as "hint_<name>"). Doing a later hint's gesture
// early counts too, so nobody is taught what they already know.
#include <string>
#include <vector>

namespace roomie {

class HintSequence {
public:
    static constexpr const char* kKeyPrefix = "hint_";

    explicit HintSequence(std::vector<std::string> names) : names_(std::move(names)) {}

    // The first hint not done yet; empty when all are.
    std::string Current() const;
    static bool IsDone(const std::string& name);
    // Stores the hint as done; a name already done writes nothing.
    static void MarkDone(const std::string& name);

private:
    std::vector<std::string> names_;
};

}  // namespace roomie
