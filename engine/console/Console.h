#pragma once
// The automation console: one JSON command a line in, one JSON answer a line out, in order.
// Every answer has "ok"; a failed one has "error" (a sentence) and "kind". A command's "id" is
// repeated in its answer. The commands are in FrameCommands, ValueCommands and ServiceCommands;
// the protocol is described in the project's console page.
#include <cstdio>
#include <istream>
#include <string>

#include "engine/console/ConsoleArgs.h"
#include "engine/console/FrameCommands.h"
#include "engine/console/ServiceCommands.h"
#include "engine/console/ValueCommands.h"

namespace roomie {

class Engine;

class Console {
public:
    explicit Console(Engine& engine);

    // The answer to one line, as one line of JSON (without the newline). Never throws.
    std::string Execute(const std::string& line);
    // Answers lines from `in` on `out` until `quit`, the game's own quit, or the end of input.
    void Run(std::istream& in, std::FILE* out);
    // `quit` was asked, or the game asked to quit.
    bool finished() const;
    static bool ReadLine(std::istream& in, std::string& line, std::size_t limit, bool& tooLong);

private:
    Json answer(const std::string& line, Json& id);

    Engine& engine_;
    FrameCommands frames_;
    ValueCommands values_;
    ServiceCommands services_;
    CommandTable commands_;
    bool quit_ = false;
};

}  // namespace roomie
