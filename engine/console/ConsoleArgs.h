#pragma once
// Typed reading of one console command's arguments. Every reader throws a ConsoleError of kind
// "argument" that names the argument, so a wrong value never reaches the game.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class ConsoleArgs {
public:
    static constexpr double kMaxCoordinate = 1e6;  // pixels; anything farther is a mistake

    explicit ConsoleArgs(const Json& command) : cmd_(command) {}

    bool Has(const char* key) const { return cmd_.contains(key); }
    const Json& Raw(const char* key) const;
    std::string String(const char* key) const;
    // A finite number within [lo, hi].
    double Number(const char* key, double lo, double hi) const;
    // A whole number within [lo, hi]; 3.0 counts as whole.
    long long Integer(const char* key, long long lo, long long hi) const;
    // An optional true/false, false when absent.
    bool Flag(const char* key) const;
    // Pixels from "x" and "y".
    Vector2 XY() const;
    // Pixels from an [x, y] array.
    Vector2 Point(const char* key) const;
    const Json& json() const { return cmd_; }

private:
    const Json& cmd_;
};

using ConsoleCommand = std::function<Json(const ConsoleArgs&)>;
using CommandTable = std::map<std::string, ConsoleCommand>;

}  // namespace roomie
