/*
 * Turns a run into JSON lines on one output stream. Open has to succeed first; Frame and Event
 * then append lines until Finish sets finished_, which makes later calls return at once.
 */
#include "engine/platform/Recorder.h"

#include "engine/input/InputEventJson.h"
#include "engine/core/Log.h"

namespace roomie {

bool Recorder::Open(const std::string& file, const Recording& header, std::string& error) {
    out_.open(file, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording '" + file + "'";
        return false;
    }
    const Rect& s = header.safeArea;
    const Json j = {{"recording", Recording::kMagic},
                    {"version", Recording::kVersion},
                    {"seed", header.seed},
                    {"screen", {header.screen.x, header.screen.y}},
                    {"safeArea", {s.x, s.y, s.width, s.height}},
                    {"scene", header.scene},
                    {"frameTime", header.frameTime}};
    writeLine(j.dump());
    return true;
}

void Recorder::Event(long long frame, const InputEvent& e) {
    if (finished_) return;
    writeLine(Json{{"frame", frame}, {"event", InputEventJson::ToJson(e)}}.dump());
}

void Recorder::Frame(long long frame, float seconds) {
    // The start value -1 matches no real frame length, so the first frame writes its dt; a steady
    // 0.0166667 then writes nothing until it changes.
    if (finished_ || seconds == lastSeconds_) return;
    lastSeconds_ = seconds;
    writeLine(Json{{"frame", frame}, {"dt", seconds}}.dump());
}

void Recorder::Finish(long long endFrame) {
    if (finished_) return;
    writeLine(Json{{"end", endFrame}}.dump());
    // Buffered output may fail as late as the flush, so the stream is tested after it.
    out_.flush();
    if (!out_) Log::Warning("the recording could not be written completely");
    finished_ = true;
}

void Recorder::writeLine(const std::string& line) { out_ << line << '\n'; }

}  // namespace roomie
