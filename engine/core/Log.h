#pragma once
// The game's log. Lines go to standard error and are kept for the console's `log` command.
#include <functional>
#include <string>
#include <vector>

namespace roomie {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);
    // Lines written since the last call.
    static std::vector<LogLine> Drain();
    static void SetEcho(bool toStderr);
    static const char* LevelName(LogLevel level);
};

}  // namespace roomie
