#include "engine/data/SceneDocumentCache.h"

#include <map>

namespace roomie {
namespace {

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
    if (auto it = cache.find(id); it != cache.end() && it->second.text == text) return it->second;
    auto doc = std::make_shared<const SceneDocument>(SceneDocument::Parse(text, displayName));
    Entry& e = cache[id];
    e.doc = std::move(doc);
    e.text = std::move(text);
    return e;
}

void SceneDocumentCache::Clear() { entries().clear(); }

}  // namespace roomie
