#include "engine/data/AssetFile.h"

#include "engine/data/SceneDocument.h"
#include "engine/data/SceneLoadError.h"

namespace roomie {

std::string AssetFile::RelativePath(const std::filesystem::path& file) {
    std::error_code ec;
    const auto full = std::filesystem::weakly_canonical(file, ec);
    for (const auto& root : Assets::Roots()) {
        const auto base = std::filesystem::weakly_canonical(root, ec);
        const auto rel = full.lexically_relative(base);
        if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
    }
    return file.filename().generic_string();
}

bool AssetFile::ReadJson(const std::filesystem::path& file, Json& out, std::string& error) {
    // The scene files' reader, so every JSON file has the same depth limit and error messages.
    try {
        out = SceneDocument::Read(file, RelativePath(file)).json();
    } catch (const SceneLoadError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace roomie
