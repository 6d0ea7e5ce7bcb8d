#include "engine/data/SceneDocument.h"

#include <fstream>
#include <sstream>

#include "engine/data/JsonDepth.h"
#include "engine/data/SceneLoadError.h"

namespace roomie {
namespace {

struct TextPosition {
    int line = 1;
    int column = 1;
};

TextPosition positionOf(const std::string& text, std::size_t offset) {
    TextPosition p;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

std::string at(const std::string& file, TextPosition p) {
    return file + ": line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

void checkDepth(const std::string& text, const std::string& file) {
    if (const auto offset = JsonDepth::FirstTooDeep(text))
        throw SceneLoadError(at(file, positionOf(text, *offset)) + ": nested deeper than " +
                             std::to_string(JsonDepth::kMaxDepth) + " levels");
}

// nlohmann says "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ...";
// keep only the part after the position, which we print ourselves.
std::string parseReason(const std::string& what) {
    const auto column = what.find("column");
    const auto colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string SceneDocument::ReadText(const std::filesystem::path& file, const std::string& displayName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneLoadError(displayName + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

SceneDocument SceneDocument::Read(const std::filesystem::path& file, std::string displayName) {
    return Parse(ReadText(file, displayName), std::move(displayName));
}

SceneDocument SceneDocument::Parse(const std::string& text, std::string displayName) {
    checkDepth(text, displayName);
    SceneDocument doc;
    doc.name_ = std::move(displayName);
    try {
        doc.json_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // `byte` counts from 1 and points at the character that broke the syntax.
        const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        throw SceneLoadError(at(doc.name_, positionOf(text, offset)) + ": invalid JSON: " + parseReason(e.what()));
    } catch (const nlohmann::json::exception&) {
        // The parser's only other failure: a number past a double's range (1e400), which it
        // reports without a position and with the whole number quoted.
        throw SceneLoadError(doc.name_ + ": invalid JSON: a number too large for a double");
    }
    return doc;
}

}  // namespace roomie
