/*
 * Reads a command's arguments by key and checks them before a handler uses them. The typed readers
 * fetch through Raw, so a missing key gives the same error everywhere, and numbers also pass
 * through finite. The object only refers to the command's JSON, which must outlive it and any
 * reference Raw returns.
 */
#include "engine/console/ConsoleArgs.h"

#include <cmath>

#include "engine/console/ConsoleError.h"
#include "engine/reflect/JsonValue.h"

namespace roomie {
namespace {

[[noreturn]] void wrong(const char* key, const std::string& what) {
    throw ConsoleError(ConsoleError::kArgument, std::string("'") + key + "' " + what);
}

double finite(const Json& j, const char* key) {
    if (!j.is_number()) wrong(key, "must be a number, got " + JsonValue::Quoted(j));
    const double d = j.get<double>();
    // NaN must stop here: it compares false with both bounds and would slip through the range
    // tests that follow.
    if (!std::isfinite(d)) wrong(key, "must be a finite number");
    return d;
}

double coordinate(const Json& j, const char* key) {
    const double d = finite(j, key);
    // Exactly 1e6 in either direction still passes; at that size a float keeps steps of 1/16
    // pixel.
    if (std::fabs(d) > ConsoleArgs::kMaxCoordinate) wrong(key, "is too far off the screen: " + JsonValue::Quoted(j));
    return d;
}

}  // namespace

const Json& ConsoleArgs::Raw(const char* key) const {
    const auto it = cmd_.find(key);
    if (it == cmd_.end()) wrong(key, "is missing");
    return *it;
}

std::string ConsoleArgs::String(const char* key) const {
    const Json& j = Raw(key);
    if (!j.is_string()) wrong(key, "must be a string, got " + JsonValue::Quoted(j));
    return j.get<std::string>();
}

double ConsoleArgs::Number(const char* key, double lo, double hi) const {
    const double d = finite(Raw(key), key);
    if (d < lo || d > hi) wrong(key, "must lie between " + Json(lo).dump() + " and " + Json(hi).dump());
    return d;
}

long long ConsoleArgs::Integer(const char* key, long long lo, long long hi) const {
    const double d = Number(key, static_cast<double>(lo), static_cast<double>(hi));
    // The value travels as a double, so 3.0 passes and 3.5 fails. The range was checked first,
    // which keeps the cast below within long long for ordinary bounds.
    if (std::floor(d) != d) wrong(key, "must be a whole number");
    return static_cast<long long>(d);
}

bool ConsoleArgs::Flag(const char* key) const {
    // Only a missing key means false; a key present with null is an error.
    if (!Has(key)) return false;
    const Json& j = Raw(key);
    if (!j.is_boolean()) wrong(key, "must be true or false");
    return j.get<bool>();
}

Vector2 ConsoleArgs::XY() const {
    return {static_cast<float>(coordinate(Raw("x"), "x")), static_cast<float>(coordinate(Raw("y"), "y"))};
}

Vector2 ConsoleArgs::Point(const char* key) const {
    const Json& j = Raw(key);
    if (!j.is_array() || j.size() != 2) wrong(key, "must be [x, y], got " + JsonValue::Quoted(j));
    return {static_cast<float>(coordinate(j[0], key)), static_cast<float>(coordinate(j[1], key))};
}

}  // namespace roomie
