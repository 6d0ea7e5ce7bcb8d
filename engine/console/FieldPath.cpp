/*
 * Cuts a dotted path into segments and follows them from a root node, asking each node for the
 * next child. The whole path is split before the walk starts, so a malformed path fails before any
 * child is looked up.
 */
#include "engine/console/FieldPath.h"

#include "engine/console/ConsoleError.h"

namespace roomie {
namespace {

[[noreturn]] void noField(const std::string& sentence) { throw ConsoleError(ConsoleError::kField, sentence); }

void splitTypes(const std::string& piece, const std::string& path, std::vector<std::string>& out) {
    std::size_t start = 0;
    // With <= an empty piece, as in "a..b", still enters the loop and is reported.
    while (start <= piece.size()) {
        // Searching from start + 1 skips the colon that opens a type part:
        // "nextStand:BoxCollider2D" gives "nextStand", then ":BoxCollider2D" with its colon kept.
        const auto colon = piece.find(':', start + 1);
        const std::string part = piece.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (part.empty() || part == ":") noField("the field path '" + path + "' has an empty segment");
        out.push_back(part);
        if (colon == std::string::npos) return;
        start = colon;
    }
}

}  // namespace

std::vector<std::string> FieldPath::Split(const std::string& path) {
    if (path.empty()) noField("the field path is empty");
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto dot = path.find('.', start);
        splitTypes(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start), path, out);
        if (dot == std::string::npos) return out;
        start = dot + 1;
    }
}

ValueNode FieldPath::Walk(const ValueNode& root, const std::string& path) {
    ValueNode node = root;
    for (const std::string& seg : Split(path)) {
        std::string error;
        std::optional<ValueNode> next = node.child ? node.child(seg, error) : std::nullopt;
        // A node without a child function ends here too, with the general sentence; a child's own
        // error text takes precedence.
        if (!next) noField(error.empty() ? "no field '" + seg + "' in '" + path + "'" : error);
        node = std::move(*next);
    }
    return node;
}

}  // namespace roomie
