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

    ConsoleError(const char* kind, const std::string& sentence) : std::runtime_error(sentence), kind_(kind) {}
    const char* kind() const { return kind_; }

private:
    const char* kind_;
};

}  // namespace roomie
