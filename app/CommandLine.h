#pragma once
// The command line of `roomie`. Every flag and its default is described by Usage(); a bad flag or
// value is reported in one sentence naming it.
#include <string>
#include <vector>

#include "engine/platform/EngineConfig.h"

namespace roomie {

struct CommandLineOptions {
    EngineConfig engine;
    bool console = false;
    std::string record;        // file to record the run into
    std::string replay;        // recording to play back
    bool replayTrace = false;
    bool help = false;
    bool version = false;
};

class CommandLine {
public:
    static constexpr int kMaxScreenSide = 16384;   // pixels
    static constexpr double kMaxFrameTime = 1.0;   // seconds

    // False with one sentence naming the flag at fault. Stops at --help or --version.
    static bool Parse(const std::vector<std::string>& args, CommandLineOptions& out, std::string& error);
    static std::string Usage();
    // $XDG_DATA_HOME/roomie, else ~/.local/share/roomie.
    static std::string DefaultDataDir();

private:
    static bool takeValue(const std::string& flag, const std::string& value, CommandLineOptions& o,
                          std::string& error);
    static bool takeSwitch(const std::string& flag, CommandLineOptions& o);
    static bool check(CommandLineOptions& o, bool seedGiven, std::string& error);
};

}  // namespace roomie
