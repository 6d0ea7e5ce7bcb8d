#pragma once
// Dotted field paths: "modes.1.isActive", "coinsText.text", "nextStand:BoxCollider2D.size". Each
// segment is a field, a list index, or (through a reference) a field of what it refers to; a
// ":Type" segment moves from an object to its behaviour of that type.
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace roomie {

class FieldPath {
public:
    // The segments of `path`, ":Type" parts split off; throws a "field" ConsoleError on an empty one.
    static std::vector<std::string> Split(const std::string& path);
    // The value at `path` under `root`; throws a "field" ConsoleError naming the segment that fails.
    static ValueNode Walk(const ValueNode& root, const std::string& path);
};

}  // namespace roomie
