#pragma once
// A recorded run, as written by Recorder and played back by Replayer. The file is JSON lines:
//   {"recording": "roomie", "version": 1, "seed": 7, "screen": [1080, 2340],
//    "safeArea": [0, 0, 1080, 2340], "scene": "MainScene", "frameTime": 0.0166667}
//   {"frame": 1, "dt": 0.0166667}                     frame length from this frame on
//   {"frame": 12, "event": {"kind": "touch", ...}}    applied at the start of frame 12
//   {"end": 345}                                      the last frame of the run
// Frames count from 1, as World's frameCount does after the frame has begun.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace roomie {

struct RecordedEvent {
    long long frame = 0;
    InputEvent event;
};

struct RecordedFrameTime {
    long long frame = 0;   // first frame of this length
    float seconds = 0;
};

class Recording {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kMagic = "roomie";

    std::uint64_t seed = 1;
    Vector2 screen{0, 0};     // pixels
    Rect safeArea;            // pixels
    std::string scene;
    float frameTime = 0;      // seconds, the run's command-driven frame length
    std::vector<RecordedFrameTime> frameTimes;   // in frame order
    std::vector<RecordedEvent> events;           // in the order they were applied
    long long endFrame = 0;

    // False with "FILE:LINE: what is wrong".
    static bool Read(const std::string& file, Recording& out, std::string& error);
};

}  // namespace roomie
