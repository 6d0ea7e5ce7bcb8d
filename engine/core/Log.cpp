/*
 * Passes each log line to standard error and to a bounded list in memory. Info, Warning and Error
 * all go through Write, and Drain hands the list over. Echoing can be switched off without
 * affecting what is kept.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace roomie {
namespace {

constexpr std::size_t kMaxKeptLines = 4096;  // lines kept between two drains

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
    LogState& s = state();
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    // At the limit the oldest line makes room, so a log that nobody drains holds its latest 4096
    // lines.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin());
    s.lines.push_back({level, text});
}

void Log::Info(const std::string& t) { Write(LogLevel::Info, t); }
void Log::Warning(const std::string& t) { Write(LogLevel::Warning, t); }
void Log::Error(const std::string& t) { Write(LogLevel::Error, t); }

std::vector<LogLine> Log::Drain() {
    std::vector<LogLine> out;
    // The swap also leaves the kept list empty for the next drain.
    out.swap(state().lines);
    return out;
}

void Log::SetEcho(bool toStderr) { state().echo = toStderr; }

}  // namespace roomie
