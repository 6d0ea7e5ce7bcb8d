// roomie: parses the command line, then runs the game in a loop, on console commands, or as the
// replay of a recording. Exit status: 0 done, 1 a scene failed to load, 2 a bad flag or value,
// 3 no window could be opened.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameTypes.h"
#include "engine/console/Console.h"
#include "engine/data/Assets.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Replayer.h"
#include "engine/platform/SdlWindow.h"

namespace roomie {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitSceneFailed = 1;
constexpr int kExitBadFlag = 2;
constexpr int kExitNoWindow = 3;

int badFlag(const std::string& sentence) {
    std::fprintf(stderr, "roomie: %s\n", sentence.c_str());
    return kExitBadFlag;
}

// Answers and hashes get standard output to themselves: whatever else a library prints there goes
// to standard error instead.
std::FILE* claimStdout() {
    std::fflush(stdout);
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::FILE* out = answers >= 0 ? fdopen(answers, "w") : nullptr;
    return out ? out : stderr;
}

int replay(const CommandLineOptions& o) {
    Recording recording;
    std::string error;
    if (!Recording::Read(o.replay, recording, error)) return badFlag("--replay: " + error);
    std::FILE* out = claimStdout();
    if (!Replayer::Run(recording, o.engine, o.replayTrace, out, error)) {
        std::fprintf(stderr, "roomie: %s\n", error.c_str());
        return kExitSceneFailed;
    }
    return kExitOk;
}

// The window; driven by the console it takes no input of its own and does not wait for the display.
bool openWindow(Engine& engine, const CommandLineOptions& o, std::string& error) {
    WindowOptions w;
    if (o.engine.screen) {
        w.width = static_cast<int>(o.engine.screen->x);
        w.height = static_cast<int>(o.engine.screen->y);
    }
    w.vsync = !o.console;
    w.takeInput = !o.console;
    w.msaaFromSettings = true;
    if (!o.engine.dataDir.empty()) w.programCacheDir = o.engine.dataDir + "/programs";
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(engine.world(), w, error);
    if (!window) return false;
    engine.SetPlatform(std::move(window));
    return true;
}

int play(const CommandLineOptions& o) {
    Engine engine(o.engine);
    if (!engine.setupError().empty()) return badFlag(engine.setupError());
    std::string error;
    if (!o.engine.headless && !openWindow(engine, o, error)) {
        std::fprintf(stderr, "roomie: cannot open a window (%s); --headless runs without one\n", error.c_str());
        return kExitNoWindow;
    }
    if (!o.record.empty() && !engine.StartRecording(o.record, error)) return badFlag("--record: " + error);
    if (!engine.LoadFirstScene(error)) {
        std::fprintf(stderr, "roomie: %s\n", error.c_str());
        return kExitSceneFailed;
    }
    if (o.console) {
        std::FILE* out = claimStdout();
        Console(engine).Run(std::cin, out);
    } else {
        engine.Run();
    }
    engine.Shutdown();
    return kExitOk;
}

}  // namespace
}  // namespace roomie

int main(int argc, char** argv) {
    using namespace roomie;
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the store handles as
    // it does a full disk, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLineOptions options;
    std::string error;
    if (!CommandLine::Parse({argv + 1, argv + argc}, options, error)) return badFlag(error);
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return kExitOk;
    }
    if (options.version) {
        std::printf("roomie %s\n", ROOMIE_VERSION);
        return kExitOk;
    }
    options.engine.registerTypes = RegisterAllTypes;
    // Tests that load altered scenes (tests/reliability) put their folder before the game's own.
    if (const char* extra = std::getenv("ROOMIE_EXTRA_ASSETS"); extra && *extra) {
        std::vector<std::filesystem::path> roots{extra};
        for (const auto& r : Assets::Roots()) roots.push_back(r);
        Assets::SetRoots(roots);
    }
    return options.replay.empty() ? play(options) : replay(options);
}
