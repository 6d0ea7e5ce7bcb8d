/*
 * Reads a recorded run back from JSON lines and checks each value before it is used, so the caller
 * gets either a complete recording or one message naming the line. Read walks the file and gives
 * the first line that is not blank to readHeader and the later ones to readEntry. Those two fill a
 * local Recording, and the number of the last frame seen is carried from line to line to keep the
 * entries in order. The small predicates at the top decide what counts as a valid value.
 */
#include "engine/platform/Recording.h"

#include <cmath>
#include <fstream>

#include "engine/input/InputEventJson.h"
#include "engine/data/JsonDepth.h"
#include "engine/platform/EngineConfig.h"

namespace roomie {
namespace {

constexpr float kMaxRecordedFrameSeconds = 10.0f;          // a longer frame in a recording is damage
constexpr long long kMaxFrames = 216000;          // frames: an hour at 60 per second, as one console step
constexpr double kMaxPixels = 1e6;                 // screen sizes and positions past this are damage

// The type test comes first because get<double>() throws on a value that is not a number; the
// other checks here rely on the same short-circuit.
bool finite(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }
bool positive(const Json& j) { return finite(j) && j.get<double>() > 0; }

// Each header field by its name and type, so a damaged file names what is wrong with it.
bool headerField(const Json& j, const char* name, bool (*valid)(const Json&), const char* what, std::string& error) {
    const auto it = j.find(name);
    if (it != j.end() && valid(*it)) return true;
    error = std::string("the header's \"") + name + "\" must be " + what;
    return false;
}

bool isMagic(const Json& v) { return v.is_string() && v.get<std::string>() == Recording::kMagic; }
bool isVersion(const Json& v) { return v.is_number_integer() && v.get<long long>() == Recording::kVersion; }
// The parser stores whole numbers from 0 as unsigned, so -1 and 1.5 are refused while the full
// 64-bit range of a seed passes.
bool isSeed(const Json& v) { return v.is_number_unsigned(); }
bool isScene(const Json& v) { return v.is_string() && !v.get<std::string>().empty(); }
// Bounds the absolute value, so a safe area may start at a negative position; isScreen adds the
// demand that both sizes be above 0.
bool isPixels(const Json& v) { return finite(v) && std::fabs(v.get<double>()) <= kMaxPixels; }
bool isScreen(const Json& v) {
    return v.is_array() && v.size() == 2 && positive(v[0]) && positive(v[1]) && isPixels(v[0]) && isPixels(v[1]);
}
bool isSafeArea(const Json& v) {
    if (!v.is_array() || v.size() != 4) return false;
    for (const Json& x : v)
        if (!isPixels(x)) return false;
    return true;
}
// Used for the header's frameTime and for each later dt, so both obey the same limits.
bool isFrameTime(const Json& v) {
    return finite(v) && v.get<double>() >= EngineConfig::kMinFrameTime && v.get<double>() <= kMaxRecordedFrameSeconds;
}

// Checks the whole header before copying any of it. The checks run in order and stop at the first
// failure, so the error names the first bad field, and the plain reads further down can rely on
// types and array sizes.
bool readHeader(const Json& j, Recording& r, std::string& error) {
    if (!j.is_object()) {
        error = "not a roomie recording";
        return false;
    }
    if (!headerField(j, "recording", isMagic, "\"roomie\"", error) ||
        !headerField(j, "version", isVersion, "the whole number 1", error) ||
        !headerField(j, "seed", isSeed, "a whole number from 0", error) ||
        !headerField(j, "screen", isScreen, "[width, height] in pixels", error) ||
        !headerField(j, "safeArea", isSafeArea, "[x, y, width, height] in pixels", error) ||
        !headerField(j, "scene", isScene, "a scene's name", error) ||
        !headerField(j, "frameTime", isFrameTime, "seconds from 0.0001 to 10", error))
        return false;
    const Json& screen = j["screen"];
    const Json& safe = j["safeArea"];
    r.seed = j["seed"].get<std::uint64_t>();
    r.screen = {screen[0].get<float>(), screen[1].get<float>()};
    r.safeArea = {safe[0].get<float>(), safe[1].get<float>(), safe[2].get<float>(), safe[3].get<float>()};
    r.scene = j["scene"].get<std::string>();
    r.frameTime = j["frameTime"].get<float>();
    return true;
}

// The caller must have made sure that "frame" exists, since operator[] on a const Json does not
// check for a missing key.
bool readFrame(const Json& j, long long previous, long long& frame, std::string& error) {
    if (!j["frame"].is_number_integer() || j["frame"].get<long long>() < 1 || j["frame"].get<long long>() > kMaxFrames) {
        error = "a frame number must be a whole number from 1";
        return false;
    }
    frame = j["frame"].get<long long>();
    // Equal numbers pass, because one frame may have a dt and several events: 12 after 12 is fine,
    // 11 after 12 is refused.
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
        // lastFrame counts dt lines as well as events. With 12 as the last one, an end of 11 is
        // refused and 12 accepted; without entries it is still 0, so an end of 0 is valid and
        // replays no frame.
        if (!j["end"].is_number_integer() || j["end"].get<long long>() < lastFrame ||
            j["end"].get<long long>() > kMaxFrames) {
            error = "the end frame must be a whole number no earlier than the last event and at most " +
                    std::to_string(kMaxFrames);
            return false;
        }
        r.endFrame = j["end"].get<long long>();
        return true;
    }
    long long frame = 0;
    if (!j.contains("frame") || !readFrame(j, lastFrame, frame, error)) {
        // An error that is still empty means "frame" was absent; otherwise readFrame has already
        // given the more exact reason.
        if (error.empty()) error = "expected \"frame\" with \"dt\" or \"event\", or \"end\"";
        return false;
    }
    lastFrame = frame;
    // A line with "dt" is finished here, before "event" is looked at.
    if (j.contains("dt")) {
        if (!isFrameTime(j["dt"])) {
            error = "dt must be seconds from 0.0001 to 10";
            return false;
        }
        r.frameTimes.push_back({frame, j["dt"].get<float>()});
        return true;
    }
    RecordedEvent e{frame, {}};
    // A missing "event" reaches the converter as null, which leaves the verdict to FromJson.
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
    // Filled in place of out, which is assigned at the very end, so a failed read leaves the
    // caller's object untouched.
    Recording r;
    std::string line;
    int number = 0;
    long long lastFrame = 0;
    bool ended = false;
    bool haveHeader = false;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines are skipped, even after the end line, but are counted, so the number in an
        // error matches what an editor shows.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const bool tooDeep = JsonDepth::FirstTooDeep(line).has_value();
        // A line that is too deep never reaches the parser. The last argument turns exceptions
        // off: broken JSON comes back as a discarded value, tested below.
        const Json j = tooDeep ? Json() : Json::parse(line, nullptr, false);
        std::string why;
        if (tooDeep) why = "nested too deep";
        else if (j.is_discarded()) why = "not JSON";
        else if (ended) why = "nothing may follow the end line";
        else if (!haveHeader ? !readHeader(j, r, why) : !readEntry(j, r, lastFrame, why)) {}
        else ended = haveHeader && j.contains("end");
        // Set after the line was handled, so the tests above still saw whether this was the
        // header. If the header was bad, the filled message returns just below.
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
