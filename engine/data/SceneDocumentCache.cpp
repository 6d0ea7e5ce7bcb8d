#include "engine/data/SceneDocumentCache.h"

#include <map>

namespace roomie {
namespace {

std::map<std::string, SceneDocumentCache::Entry>& entries() {
    static std::map<std::string, SceneDocumentCache::Entry> cache;
    return cache;
}

std::vector<std::string> pathLikeStrings(const nlohmann::json& root) {
    std::vector<std::string> out;
    std::vector<const nlohmann::json*> todo{&root};
    while (!todo.empty()) {
        const nlohmann::json* j = todo.back();
        todo.pop_back();
        if (j->is_string()) {
            const auto& text = j->get_ref<const std::string&>();
            if (text.find('/') != std::string::npos) out.push_back(text);
        } else if (j->is_structured()) {
            for (const auto& child : *j) todo.push_back(&child);
        }
    }
    return out;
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
    e.assetPaths = pathLikeStrings(doc->json());
    e.doc = std::move(doc);
    e.text = std::move(text);
    return e;
}

void SceneDocumentCache::Clear() { entries().clear(); }

}  // namespace roomie
