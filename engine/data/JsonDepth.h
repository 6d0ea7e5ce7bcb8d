#pragma once
// How deep brackets nest in a JSON text, counted outside strings, before anything parses it. The
// parser and everything that later walks a value recurse once per level, so a hostile text of a few
// kilobytes of '[' would otherwise overflow the stack.
#include <cstddef>
#include <optional>
#include <string_view>

namespace roomie {

class JsonDepth {
public:
    static constexpr int kMaxDepth = 200;  // brackets; real scenes and commands stay far below

    // The offset of the first bracket that opens level `maxDepth + 1`, or nothing when the text
    // stays within `maxDepth`. A broken text is left for the parser to describe.
    static std::optional<std::size_t> FirstTooDeep(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace roomie
