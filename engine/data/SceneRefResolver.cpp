/*
 * Turns a reference value from a scene file into the object it names, or returns null with the
 * reason in `error`. ResolveObject checks the form of the value and picks where the path starts:
 * the scene holder, the template holder or a prefab's root. Walk then goes down one
 * slash-separated step at a time, using FindChild for each. A resolver of prefab scope finds
 * nothing by path until prefabRoot has been called.
 */
#include "engine/data/SceneRefResolver.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonValue.h"

namespace roomie {
namespace {

constexpr std::size_t kMaxIndexDigits = 6;  // "Name[k]": more siblings than this never share a name

struct Segment {
    std::string_view name;
    int index = 0;
};

// "Lamp[2]" gives name "Lamp" and index 2; a suffix that is not a plain number, as in "Lamp[x]",
// stays part of the name with index 0. Only the last bracket counts, so an object really named
// "Lamp[2]" is reached as "Lamp[2][0]".
Segment parseSegment(std::string_view s) {
    if (s.size() < 3 || s.back() != ']') return {s, 0};
    const auto open = s.rfind('[');
    if (open == std::string_view::npos) return {s, 0};
    const std::string_view digits = s.substr(open + 1, s.size() - open - 2);
    // The digit limit also keeps the sum below from overflowing an int.
    if (digits.empty() || digits.size() > kMaxIndexDigits) return {s, 0};
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return {s, 0};
        index = index * 10 + (c - '0');
    }
    return {s.substr(0, open), index};
}

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

// The path of an object below `holder`, for messages.
std::string below(const SceneObject& o, const SceneObject& holder) {
    std::string out = o.name();
    for (const SceneObject* p = o.parent(); p && p != &holder; p = p->parent()) out = p->name() + "/" + out;
    return out;
}

const char* kRefForms =
    "expected a reference: an object path \"Room/Lamp\", \"path:Type\", {\"path\"}, {\"template\"} or {\"scene\"}";

}  // namespace

SceneRefResolver::SceneRefResolver(Scope scope, const SceneObject& sceneHolder, const SceneObject& templateHolder)
    : scope_(scope), sceneHolder_(&sceneHolder), templateHolder_(&templateHolder) {}

// The root's name is taken at the time of this call, and inPrefab compares against it, so call
// this while the root still has the name the prefab file gives it.
void SceneRefResolver::prefabRoot(const SceneObject& root) {
    prefabRoot_ = &root;
    prefabRootName_ = root.name();
}

SceneObject* SceneRefResolver::FindChild(const SceneObject& parent, std::string_view segment) {
    const Segment seg = parseSegment(segment);
    int seen = 0;
    for (int i = 0; i < parent.childCount(); ++i) {
        SceneObject* c = parent.child(i);
        // `seen` goes up only on a name match: among Lamp, Desk, Lamp, the segment "Lamp[1]" picks
        // the third child.
        if (c->name() == seg.name && seen++ == seg.index) return c;
    }
    return nullptr;
}

SceneObject* SceneRefResolver::FindPath(const SceneObject& holder, std::string_view path, std::string& error) {
    std::string why;
    SceneObject* found = Walk(holder, path, "", why);
    if (!found) error = "nothing at " + inQuotes(path) + ": " + why;
    return found;
}

SceneObject* SceneRefResolver::Walk(const SceneObject& from, std::string_view path, const std::string& fromName,
                                    std::string& why) {
    const SceneObject* at = &from;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // An empty step is a failure, so "", "/Lamp", "Room//Lamp" and "Room/" find nothing.
        SceneObject* found = part.empty() ? nullptr : FindChild(*at, part);
        if (!found) {
            std::string owner = at == &from ? fromName : below(*at, from);
            // `below` stops short of `from`, so its name is put back in front: from "Lamp", a
            // failure under Arm reads 'Lamp/Arm' has no child 'Bulb'.
            if (at != &from && !fromName.empty()) owner = fromName + "/" + owner;
            why = owner.empty() ? "no root object " + inQuotes(part) : inQuotes(owner) + " has no child " + inQuotes(part);
            return nullptr;
        }
        if (slash == std::string_view::npos) return found;
        at = found;
        start = slash + 1;
    }
}

SceneObject* SceneRefResolver::ResolveObject(const Json& value, std::string& error) const {
    if (value.is_string()) {
        std::string path = value.get<std::string>();
        // Everything after the last colon is dropped as the type: "Room/Lamp:Light" becomes
        // "Room/Lamp". An object with a colon in its name needs the {"path"} form, which is not
        // cut.
        if (const auto colon = path.rfind(':'); colon != std::string::npos) path.resize(colon);
        return inScope(path, error);
    }
    if (!value.is_object()) {
        error = std::string(kRefForms) + ", got " + JsonValue::Quoted(value);
        return nullptr;
    }
    // Exactly one of path, template and scene must be present; "type" is let through without being
    // looked at here.
    int forms = 0;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "path" || key == "template" || key == "scene") {
            ++forms;
            if (!it->is_string()) {
                error = key + ": expected a string, got " + it->dump();
                return nullptr;
            }
        } else if (key != "type") {
            error = "unknown key " + inQuotes(key) + " in a reference (path, template, scene, type)";
            return nullptr;
        }
    }
    if (forms != 1) {
        error = std::string(kRefForms) + ", got " + JsonValue::Quoted(value);
        return nullptr;
    }
    if (auto it = value.find("path"); it != value.end()) return inScope(it->get<std::string>(), error);
    if (auto it = value.find("scene"); it != value.end()) return FindPath(*sceneHolder_, it->get<std::string>(), error);
    // The count above leaves "template" as the one key present, which matters because operator[]
    // on a const json must not be given a missing key.
    const std::string name = value["template"].get<std::string>();
    SceneObject* t = FindPath(*templateHolder_, name, error);
    if (!t) error = "no template named " + inQuotes(name);
    return t;
}

SceneObject* SceneRefResolver::inScope(const std::string& path, std::string& error) const {
    switch (scope_) {
        case Scope::Scene:
            return FindPath(*sceneHolder_, path, error);
        case Scope::Templates:
            return FindPath(*templateHolder_, path, error);
        case Scope::Prefab:
            return inPrefab(path, error);
    }
    return nullptr;
}

// The first step names the prefab's root as the prefab file calls it, whatever the copy is called.
SceneObject* SceneRefResolver::inPrefab(const std::string& path, std::string& error) const {
    const auto slash = path.find('/');
    const std::string_view first = std::string_view(path).substr(0, slash);
    const Segment seg = parseSegment(first);
    // "Lamp" and "Lamp[0]" both name the root, but "Lamp[1]" is refused since a prefab has a
    // single root.
    if (!prefabRoot_ || seg.name != prefabRootName_ || seg.index != 0) {
        error = "nothing at " + inQuotes(path) + ": a prefab's paths start at its root " + inQuotes(prefabRootName_);
        return nullptr;
    }
    auto* root = const_cast<SceneObject*>(prefabRoot_);
    if (slash == std::string::npos) return root;
    std::string why;
    SceneObject* found = Walk(*root, std::string_view(path).substr(slash + 1), prefabRootName_, why);
    if (!found) error = "nothing at " + inQuotes(path) + " in the prefab: " + why;
    return found;
}

}  // namespace roomie
