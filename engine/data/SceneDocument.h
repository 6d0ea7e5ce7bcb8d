#pragma once
// One scene or prefab file, read and parsed. Syntax errors name the line and column; documents nested
// deeper than any real scene are refused before parsing, so nothing later walks them recursively.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace roomie {

class SceneDocument {
public:
    // Reads `file`; `displayName` is how errors name it ("scenes/MainScene.json"). Throws SceneLoadError.
    static SceneDocument Read(const std::filesystem::path& file, std::string displayName);
    // The text of `file`, unparsed. Throws SceneLoadError when it cannot be opened.
    static std::string ReadText(const std::filesystem::path& file, const std::string& displayName);
    // Parses `text` as if read from a file of that name. Throws SceneLoadError.
    static SceneDocument Parse(const std::string& text, std::string displayName);

    const std::string& name() const { return name_; }
    const nlohmann::json& json() const { return json_; }

private:
    std::string name_;
    nlohmann::json json_;
};

}  // namespace roomie
