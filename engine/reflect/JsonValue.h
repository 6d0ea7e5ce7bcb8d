#pragma once
// Numbers and quotes as every reader of outside JSON (scene files, console commands, stored values)
// takes them: whole numbers are range-checked before conversion, so 2^64-1 is refused rather than
// wrapped to -1; floats must be finite and fit a float, so 1e39 is refused rather than read as
// infinity; and a wrong value is quoted in a message only up to a bounded length.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace roomie {

class JsonValue {
public:
    static constexpr std::size_t kMaxQuoted = 60;  // characters of a value shown in a message

    // `j` as a 32-bit integer: an integer, or a float with no fraction, within range.
    static std::optional<std::int32_t> Int32(const nlohmann::json& j);
    // `j` as a float: a finite number within the float range.
    static std::optional<float> Float(const nlohmann::json& j);
    // The value as compact JSON, cut to kMaxQuoted characters with "..." when longer.
    static std::string Quoted(const nlohmann::json& j);
};

}  // namespace roomie
