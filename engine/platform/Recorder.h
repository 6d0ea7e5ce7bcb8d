#pragma once
// Writes a recording (format in Recording.h) while the game runs: the header at once, each input
// event as the input system applies it, each change of frame length, and the end frame on Finish.
#include <fstream>
#include <string>

#include "engine/platform/Recording.h"

namespace roomie {

class Recorder {
public:
    // Opens `file` and writes the header from `header` (its event lists are ignored).
    bool Open(const std::string& file, const Recording& header, std::string& error);
    void Event(long long frame, const InputEvent& e);
    // Called before every frame with that frame's number and length.
    void Frame(long long frame, float seconds);
    // Writes the end line; nothing is written after it.
    void Finish(long long endFrame);

private:
    void writeLine(const std::string& line);

    std::ofstream out_;
    float lastSeconds_ = -1;
    bool finished_ = false;
};

}  // namespace roomie
