/*
 * Finds scene objects by a slash-separated path. The path is split into parts, and walk matches
 * each part against one level of the tree, then goes down to the children of the object it picked.
 * The three public methods differ only in which objects form the first level. Inactive objects are
 * found too, and a path that fails at some part gives null.
 */
#include "engine/core/ObjectPath.h"

#include <cctype>

#include "engine/core/World.h"

namespace roomie {
namespace {

struct Segment {
    std::string name;
    int index = 0;
};

// "Lamp[2]" becomes the name "Lamp" with index 2. Without a number in the brackets, as in "Lamp[]"
// or "Lamp[x]", the whole text is the name and the index is 0.
Segment parse(const std::string& s) {
    if (s.size() >= 3 && s.back() == ']') {
        const auto open = s.rfind('[');
        if (open != std::string::npos && open + 1 < s.size() - 1) {
            const std::string digits = s.substr(open + 1, s.size() - open - 2);
            bool allDigits = true;
            for (char c : digits) allDigits = allDigits && std::isdigit(static_cast<unsigned char>(c));
            constexpr std::size_t kMaxIndexDigits = 6;  // more siblings than this never share a name
            // The digit limit also keeps std::stoi from throwing on a number too large for int.
            if (allDigits && digits.size() <= kMaxIndexDigits) return {s.substr(0, open), std::stoi(digits)};
            if (allDigits) return {s.substr(0, open), -1};  // an index no sibling has
        }
    }
    return {s, 0};
}

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// The counter moves only on a name match, so index 1 among Lamp, Door, Lamp gives the third
// object; index -1 matches nothing.
SceneObject* pick(const std::vector<SceneObject*>& candidates, const Segment& seg) {
    int seen = 0;
    for (SceneObject* c : candidates)
        if (c->name() == seg.name && seen++ == seg.index) return c;
    return nullptr;
}

std::vector<SceneObject*> childrenOf(const SceneObject& o) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < o.childCount(); ++i) out.push_back(o.child(i));
    return out;
}

SceneObject* walk(std::vector<SceneObject*> level, const std::vector<std::string>& parts) {
    SceneObject* cur = nullptr;
    for (const auto& part : parts) {
        // A leading, trailing or doubled slash leaves an empty part, and the lookup fails.
        if (part.empty()) return nullptr;
        cur = pick(level, parse(part));
        if (!cur) return nullptr;
        level = childrenOf(*cur);
    }
    return cur;
}

}  // namespace

SceneObject* ObjectPath::Find(const std::vector<SceneObject*>& roots, const std::string& path) {
    if (path.empty()) return nullptr;
    return walk(roots, split(path));
}

SceneObject* ObjectPath::FindInWorld(const std::string& path) {
    World& w = World::Current();
    std::vector<SceneObject*> roots;
    for (int i = 0; i < w.rootCount(); ++i) roots.push_back(w.root(i));
    return Find(roots, path);
}

SceneObject* ObjectPath::FindUnder(const SceneObject& holder, const std::string& path) {
    return Find(childrenOf(holder), path);
}

}  // namespace roomie
