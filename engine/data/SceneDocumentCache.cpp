/*
 * Looks up parsed documents in one process-wide map, reading the file's text on each call and
 * parsing only when no kept entry matches.
 */
#include "engine/data/SceneDocumentCache.h"

#include <map>

namespace roomie {
namespace {

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

std::map<std::string, SceneDocumentCache::Entry>& entries() {
    static std::map<std::string, SceneDocumentCache::Entry> cache;
    return cache;
}

}  // namespace

const SceneDocumentCache::Entry& SceneDocumentCache::Get(const std::filesystem::path& file, const std::string& key,
                                                         const std::string& displayName) {
    std::string text = SceneDocument::ReadText(file, displayName);
    // The display name is a part of the key: errors quote it from the document.
    const std::string id = key + '\n' + displayName;
    auto& cache = entries();
    const std::uint64_t digest = fnv1a(text);
    if (auto it = cache.find(id); it != cache.end() && it->second.length == text.size() && it->second.digest == digest)
        return it->second;
    // Parsed before the map is touched, so a throw leaves the earlier entry as it was.
    auto doc = std::make_shared<const SceneDocument>(SceneDocument::Parse(text, displayName));
    Entry& e = cache[id];
    e.doc = std::move(doc);
    e.length = text.size();
    e.digest = digest;
    // Map nodes stay put, so the reference lasts until Clear, but a later Get for the same id may
    // replace its contents; copy `doc` to keep a document.
    return e;
}

void SceneDocumentCache::Clear() { entries().clear(); }

}  // namespace roomie
