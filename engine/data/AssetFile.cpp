#include "engine/data/AssetFile.h"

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
    std::ifstream in(file);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    try {
        out = Json::parse(in);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace roomie
