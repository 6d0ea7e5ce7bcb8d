#pragma once
// Plays a recording back headless, from a fresh store in a temporary data folder, to the frame at
// which the recorded run ended, and prints the state hash (StateHash) as the last line.
#include <cstdio>
#include <string>

#include "engine/platform/EngineConfig.h"
#include "engine/platform/Recording.h"

namespace roomie {

class Replayer {
public:
    static constexpr long long kTraceEvery = 60;  // frames between trace lines

    // `base` carries what the app plugs in (types, scene loader); the recording supplies the rest.
    // With `trace`, a line "frame N HASH" follows every kTraceEvery-th frame. False with an error
    // when the recorded scene does not load or no temporary folder can be made.
    static bool Run(const Recording& recording, EngineConfig base, bool trace, std::FILE* out, std::string& error);
};

}  // namespace roomie
