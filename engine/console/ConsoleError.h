#pragma once
// A command that cannot be carried out. Its kind tells a tester what went wrong without parsing
// the sentence: parse, command, argument, target, field, method or state.
#include <stdexcept>
#include <string>

namespace roomie {

class ConsoleError : public std::runtime_error {
public:
    static constexpr const char* kParse = "parse";        // the line is not one JSON object
    static constexpr const char* kCommand = "command";    // no such command, or no "cmd"
    static constexpr const char* kArgument = "argument";  // a missing or wrong argument
    static constexpr const char* kTarget = "target";      // the target names nothing
    static constexpr const char* kField = "field";        // the field path names nothing
    static constexpr const char* kMethod = "method";      // no such method
    static constexpr const char* kState = "state";        // not possible now (nothing rendered...)

    ConsoleError(const char* kind, const std::string& sentence) : std::runtime_error(visible(sentence)), kind_(kind) {}
    const char* kind() const { return kind_; }

private:
    // what() is a C string: a NUL quoted from a command would end the sentence there.
    static std::string visible(std::string s) {
        for (auto at = s.find('\0'); at != std::string::npos; at = s.find('\0', at + 2)) s.replace(at, 1, "\\0");
        return s;
    }

    const char* kind_;
};

}  // namespace roomie
