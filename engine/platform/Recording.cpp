#include "engine/platform/Recording.h"

#include <cmath>
#include <fstream>

#include "engine/console/InputEventJson.h"

namespace roomie {
namespace {

constexpr float kMaxRecordedFrameSeconds = 10.0f;          // a longer frame in a recording is damage
constexpr long long kMaxFrames = 1000000000LL;     // frames; about six months at 60 per second

bool positive(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() > 0; }

bool readHeader(const Json& j, Recording& r, std::string& error) {
    if (!j.is_object() || j.value("recording", "") != Recording::kMagic) {
        error = "not a roomie recording";
        return false;
    }
    if (j.value("version", 0) != Recording::kVersion) {
        error = "recording version " + j.value("version", Json(0)).dump() + " is not " +
                std::to_string(Recording::kVersion);
        return false;
    }
    const Json& screen = j.value("screen", Json());
    const Json& safe = j.value("safeArea", Json());
    if (!j.contains("seed") || !j["seed"].is_number_unsigned() || !screen.is_array() || screen.size() != 2 ||
        !positive(screen[0]) || !positive(screen[1]) || !safe.is_array() || safe.size() != 4 ||
        !j.contains("scene") || !j["scene"].is_string() || !positive(j.value("frameTime", Json()))) {
        error = "the header needs seed, screen [w, h], safeArea [x, y, w, h], scene and frameTime";
        return false;
    }
    for (const Json& v : safe)
        if (!v.is_number()) {
            error = "safeArea holds a value that is not a number";
            return false;
        }
    r.seed = j["seed"].get<std::uint64_t>();
    r.screen = {screen[0].get<float>(), screen[1].get<float>()};
    r.safeArea = {safe[0].get<float>(), safe[1].get<float>(), safe[2].get<float>(), safe[3].get<float>()};
    r.scene = j["scene"].get<std::string>();
    r.frameTime = j["frameTime"].get<float>();
    return true;
}

bool readFrame(const Json& j, long long previous, long long& frame, std::string& error) {
    if (!j["frame"].is_number_integer() || j["frame"].get<long long>() < 1 || j["frame"].get<long long>() > kMaxFrames) {
        error = "a frame number must be a whole number from 1";
        return false;
    }
    frame = j["frame"].get<long long>();
    if (frame < previous) {
        error = "frame " + std::to_string(frame) + " comes after frame " + std::to_string(previous);
        return false;
    }
    return true;
}

bool readEntry(const Json& j, Recording& r, long long& lastFrame, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    if (j.contains("end")) {
        if (!j["end"].is_number_integer() || j["end"].get<long long>() < lastFrame ||
            j["end"].get<long long>() > kMaxFrames) {
            error = "the end frame must be a whole number no earlier than the last event";
            return false;
        }
        r.endFrame = j["end"].get<long long>();
        return true;
    }
    long long frame = 0;
    if (!j.contains("frame") || !readFrame(j, lastFrame, frame, error)) {
        if (error.empty()) error = "expected \"frame\" with \"dt\" or \"event\", or \"end\"";
        return false;
    }
    lastFrame = frame;
    if (j.contains("dt")) {
        if (!positive(j["dt"]) || j["dt"].get<double>() > kMaxRecordedFrameSeconds) {
            error = "dt must be a positive number of seconds";
            return false;
        }
        r.frameTimes.push_back({frame, j["dt"].get<float>()});
        return true;
    }
    RecordedEvent e{frame, {}};
    if (!InputEventJson::FromJson(j.value("event", Json()), e.event, error)) return false;
    r.events.push_back(std::move(e));
    return true;
}

}  // namespace

bool Recording::Read(const std::string& file, Recording& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    Recording r;
    std::string line;
    int number = 0;
    long long lastFrame = 0;
    bool ended = false;
    bool haveHeader = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const Json j = Json::parse(line, nullptr, false);
        std::string why;
        if (j.is_discarded()) why = "not JSON";
        else if (ended) why = "nothing may follow the end line";
        else if (!haveHeader ? !readHeader(j, r, why) : !readEntry(j, r, lastFrame, why)) {}
        else ended = haveHeader && j.contains("end");
        haveHeader = true;
        if (!why.empty()) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    if (!haveHeader || !ended) {
        error = file + ": " + (!haveHeader ? "empty" : "has no end line (was the run cut short?)");
        return false;
    }
    out = std::move(r);
    return true;
}

}  // namespace roomie
