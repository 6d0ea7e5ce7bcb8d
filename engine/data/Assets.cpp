#include "engine/data/Assets.h"

#include <future>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/data/DecodeWorkers.h"
#include "engine/data/SceneDocument.h"
#include "engine/data/SceneLoadError.h"

namespace roomie {
namespace {

struct Decoding {
    Assets::Decoded product;
    std::string error;
};

struct LoaderEntry {
    std::vector<std::string> extensions;
    Assets::Loader load;
    Assets::Decoder decode;  // set for two-step loaders, with `make`
    Assets::Maker make;
};

using CacheKey = std::pair<std::type_index, std::string>;

struct AssetState {
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::vector<std::filesystem::path> roots{ROOMIE_SOURCE_ASSETS, ROOMIE_GENERATED_ASSETS};
    std::map<CacheKey, std::shared_ptr<Asset>> cache;
    std::map<CacheKey, std::shared_future<Decoding>> prefetched;
    // The files under each root by their relative paths, so Prefetch can sift the many strings it is
    // handed without asking the file system. Built at the first Prefetch; Load never relies on it.
    std::vector<std::unordered_set<std::string>> index;
    bool indexed = false;
    std::unordered_set<std::string> lookedInto;  // JSON assets Prefetch has read for the files they name
};

AssetState& state() {
    static AssetState s;
    return s;
}

bool staysInside(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

void buildIndex(AssetState& s) {
    s.index.assign(s.roots.size(), {});
    s.indexed = true;
    std::error_code ec;
    for (std::size_t r = 0; r < s.roots.size(); ++r) {
        for (auto it = std::filesystem::recursive_directory_iterator(s.roots[r], ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) s.index[r].insert(it->path().lexically_relative(s.roots[r]).generic_string());
    }
}

// Resolve, answered from the index.
std::filesystem::path resolveIndexed(const AssetState& s, const std::string& path, const std::vector<std::string>& extensions) {
    for (std::size_t r = 0; r < s.index.size(); ++r) {
        if (s.index[r].contains(path)) return s.roots[r] / path;
        for (const auto& ext : extensions)
            if (s.index[r].contains(path + ext)) return s.roots[r] / (path + ext);
    }
    return {};
}

Decoding decodeNow(const Assets::Decoder& decode, const std::filesystem::path& file) {
    Decoding d;
    d.product = decode(file, d.error);
    return d;
}

bool hasExtension(const std::filesystem::path& file, const std::vector<std::string>& extensions) {
    const std::string ext = file.extension().string();
    for (const auto& e : extensions)
        if (e == ext) return true;
    return false;
}

void startDecode(AssetState& s, const LoaderEntry& entry, const CacheKey& key, const std::filesystem::path& file) {
    auto task = std::make_shared<std::packaged_task<Decoding()>>([decode = entry.decode, file] { return decodeNow(decode, file); });
    s.prefetched.emplace(key, task->get_future().share());
    DecodeWorkers::Shared().Post([task] { (*task)(); });
}

// What a two-step loader made of `file`: the prefetched decode when there is one.
Decoding takeDecoded(AssetState& s, const LoaderEntry& entry, const CacheKey& key, const std::filesystem::path& file) {
    auto it = s.prefetched.find(key);
    if (it == s.prefetched.end()) return decodeNow(entry.decode, file);
    const std::shared_future<Decoding> pending = it->second;
    s.prefetched.erase(it);
    try {
        return pending.get();
    } catch (const std::future_error&) {
        return decodeNow(entry.decode, file);  // the workers went away first (the process is ending)
    }
}

}  // namespace

void Assets::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    state().loaders[type] = {std::move(extensions), std::move(loader), {}, {}};
}

void Assets::RegisterDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decode, Maker make) {
    state().loaders[type] = {std::move(extensions), {}, std::move(decode), std::move(make)};
}

void Assets::SetRoots(std::vector<std::filesystem::path> roots) {
    state().roots = std::move(roots);
    ClearCache();
}

const std::vector<std::filesystem::path>& Assets::Roots() { return state().roots; }

std::filesystem::path Assets::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!staysInside(path)) return {};
    std::error_code ec;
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
    const auto file = Resolve(path, loader->second.extensions);
    if (file.empty()) {
        error = "asset '" + path + "' does not exist";
        return nullptr;
    }
    // Keyed by the file, so "Textures/rug" and "Textures/rug.png" share one asset.
    const auto key = std::make_pair(type, file.lexically_normal().string());
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::string why;
    std::shared_ptr<Asset> asset;
    if (loader->second.decode) {
        Decoding d = takeDecoded(s, loader->second, key, file);
        why = std::move(d.error);
        if (d.product) asset = loader->second.make(std::move(d.product), why);
    } else {
        asset = loader->second.load(file, why);
    }
    if (!asset) {
        error = "asset '" + path + "' cannot be read: " + why;
        return nullptr;
    }
    asset->assetPath(path);
    s.cache[key] = asset;
    return asset;
}

void Assets::Prefetch(const std::vector<std::string>& paths) {
    AssetState& s = state();
    if (!s.indexed) buildIndex(s);
    for (const auto& [type, entry] : s.loaders) {
        if (!entry.decode) continue;
        for (const std::string& path : paths) {
            const auto file = resolveIndexed(s, path, entry.extensions);
            if (file.empty() || !hasExtension(file, entry.extensions) || !staysInside(path)) continue;
            const auto key = std::make_pair(type, file.lexically_normal().string());
            if (!s.cache.contains(key) && !s.prefetched.contains(key)) startDecode(s, entry, key, file);
        }
    }
    // A material names its picture inside its own file: look into the JSON assets named here too,
    // each once. What cannot be read is left for its Load to report.
    static const std::vector<std::string> kJson{".json"};
    for (const std::string& path : paths) {
        const auto file = resolveIndexed(s, path, kJson);
        if (file.empty() || !hasExtension(file, kJson) || !staysInside(path)) continue;
        if (!s.lookedInto.insert(file.lexically_normal().string()).second) continue;
        try {
            Prefetch(SceneDocument::Read(file, path).AssetPathCandidates());
        } catch (const SceneLoadError&) {
        }
    }
}

void Assets::DropPrefetched() { state().prefetched.clear(); }

void Assets::ClearCache() {
    AssetState& s = state();
    s.cache.clear();
    s.prefetched.clear();
    s.index.clear();
    s.indexed = false;
    s.lookedInto.clear();
}

}  // namespace roomie
