/*
 * Turns untrusted numbers into 32-bit integers and floats, giving nullopt instead of a wrapped,
 * rounded or infinite result, and renders a rejected value as short text.
 */
#include "engine/reflect/JsonValue.h"

#include <cmath>
#include <limits>

namespace roomie {

std::optional<std::int32_t> JsonValue::Int32(const nlohmann::json& j) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // is_number_integer() is also true for unsigned values, so this branch comes first: read as
    // int64, 2^64-1 would turn into -1 and pass the range test.
    if (j.is_number_unsigned()) {
        const auto n = j.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (j.is_number_integer()) {
        const auto n = j.get<std::int64_t>();
        if (n < lo || n > hi) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 passes and 3.5 does not; NaN fails at isfinite.
        if (!std::isfinite(d) || std::floor(d) != d || d < lo || d > hi) return std::nullopt;
        return static_cast<std::int32_t>(d);
    }
    return std::nullopt;
}

std::optional<float> JsonValue::Float(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

std::string JsonValue::Quoted(const nlohmann::json& j) {
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default
    // handler would throw.
    std::string s = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s.size() > kMaxQuoted) s = s.substr(0, kMaxQuoted) + "...";
    return s;
}

}  // namespace roomie
