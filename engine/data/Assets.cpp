/*
 * Turns a type and a relative path into a shared asset, reading the file through the loader
 * registered for that type. Load looks first in the map keyed by the path asked for, then resolves
 * the path to a file and looks in the map keyed by file, and runs the loader last. Loaders, roots
 * and both maps sit in one state object without a lock, so calls must not overlap on different
 * threads.
 */
#include "engine/data/Assets.h"

#include <map>
#include <unordered_map>

namespace roomie {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Assets::Loader load;
};

struct AssetState {
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::vector<std::filesystem::path> roots{ROOMIE_SOURCE_ASSETS, ROOMIE_GENERATED_ASSETS};
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;  // by file
    // The same again by the path asked for: a scene names one picture dozens of times, and each
    // look on disk costs a few failed probes (roots, extensions).
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> byPath;
};

// Built on the first call, so loaders registered from static initialisers of other source files
// find it ready.
AssetState& state() {
    static AssetState s;
    return s;
}

bool staysInside(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole path parts: "a..b/c" passes, "a/../b" does not.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void Assets::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    state().loaders[type] = {std::move(extensions), std::move(loader)};
}

void Assets::SetRoots(std::vector<std::filesystem::path> roots) {
    state().roots = std::move(roots);
    // Under the new roots the same path may name another file.
    ClearCache();
}

const std::vector<std::filesystem::path>& Assets::Roots() { return state().roots; }

std::filesystem::path Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!staysInside(path)) return {};
    std::error_code ec;
    // Root order outranks spelling: for "rug" with ".png", the first root's rug and rug.png are
    // both tried before the second root.
    for (const auto& root : state().roots) {
        const auto direct = root / path;
        if (std::filesystem::is_regular_file(direct, ec)) return direct;
        for (const auto& ext : extensions) {
            auto withExt = root / (path + ext);
            if (std::filesystem::is_regular_file(withExt, ec)) return withExt;
        }
    }
    return {};
}

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path, std::string& error) {
    AssetState& s = state();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        error = "no loader for assets of this kind ('" + path + "')";
        return nullptr;
    }
    if (auto it = s.byPath.find({type, path}); it != s.byPath.end()) return it->second;
    const auto file = Resolve(path, loader->second.extensions);
    if (file.empty()) {
        error = "asset '" + path + "' does not exist";
        return nullptr;
    }
    // Keyed by the file, so "Textures/rug" and "Textures/rug.png" share one asset.
    const auto key = std::make_pair(type, file.lexically_normal().string());
    // Another spelling of a known file is entered in byPath here, so its next lookup skips the
    // disk.
    if (auto it = s.cache.find(key); it != s.cache.end()) return s.byPath[{type, path}] = it->second;
    std::string why;
    auto asset = loader->second.load(file, why);
    if (!asset) {
        error = "asset '" + path + "' cannot be read: " + why;
        return nullptr;
    }
    // The asset keeps the first path it was asked for by, even when another spelling finds it
    // later.
    asset->assetPath(path);
    s.cache[key] = asset;
    s.byPath[{type, path}] = asset;
    return asset;
}

void Assets::ClearCache() {
    state().cache.clear();
    state().byPath.clear();
}

}  // namespace roomie
