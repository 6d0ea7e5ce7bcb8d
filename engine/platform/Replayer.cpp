/*
 * Runs a recording through a headless engine: Run prepares the configuration and a temporary data
 * folder, and play steps the frames and prints the state hash.
 */
#include "engine/platform/Replayer.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/platform/StateHash.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Engine.h"

namespace roomie {
namespace {

std::string makeTempFolder(std::string& error) {
    // mkdtemp replaces the six X characters in this buffer, so pattern afterwards holds the real
    // folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "roomie-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder for the replay";
        return {};
    }
    return pattern;
}

bool play(const Recording& r, EngineConfig config, bool trace, std::FILE* out, std::string& error) {
    Engine engine(std::move(config));
    if (!engine.LoadFirstScene(error)) return false;
    std::size_t nextEvent = 0;
    std::size_t nextDt = 0;
    // Holds from frame to frame until the next recorded change. If two changes name the same
    // frame, the later one wins.
    float dt = r.frameTime;
    for (long long frame = 1; frame <= r.endFrame; ++frame) {
        while (nextDt < r.frameTimes.size() && r.frameTimes[nextDt].frame <= frame) dt = r.frameTimes[nextDt++].seconds;
        // Events go into the queue before Step, so the frame they were recorded for is the one
        // that sees them, in their recorded order.
        while (nextEvent < r.events.size() && r.events[nextEvent].frame <= frame)
            engine.input().Queue(r.events[nextEvent++].event);
        engine.Step(dt);
        if (trace && frame % Replayer::kTraceEvery == 0)
            std::fprintf(out, "frame %lld %s\n", frame, StateHash::Of(engine.world(), engine.prefs()).c_str());
    }
    std::fprintf(out, "%s\n", StateHash::Of(engine.world(), engine.prefs()).c_str());
    std::fflush(out);
    return true;
}

}  // namespace

bool Replayer::Run(const Recording& recording, EngineConfig base, bool trace, std::FILE* out, std::string& error) {
    const std::string folder = makeTempFolder(error);
    if (folder.empty()) return false;
    // The recorded values replace those in base; the fresh folder keeps data from earlier runs out
    // of the replay.
    base.dataDir = folder;
    base.headless = true;
    base.scene = recording.scene;
    base.seed = recording.seed;
    base.screen = recording.screen;
    base.safeArea = recording.safeArea;
    base.frameTime = recording.frameTime;
    // The engine lives inside play, so it is destroyed before its data folder is removed.
    const bool ok = play(recording, std::move(base), trace, out, error);
    // A folder that cannot be removed does not change the result of the replay.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok;
}

}  // namespace roomie
