/*
 * Builds a scene's objects in two passes, so that a field may refer to an object written later or
 * in another file. The first pass walks the documents, follows includes and prefabs recursively,
 * creates objects and behaviours under a staging object and a template holder, and queues the
 * field values. The second pass reads the queued values, and a last check looks for required
 * references left empty. A problem throws a SceneLoadError naming file and object. Call Build,
 * then Commit; without Commit the destructor removes what was built.
 */
#include "engine/data/SceneBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneLoadError.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {
namespace {

constexpr int kMaxObjectDepth = 64;          // objects inside objects, prefabs included
// Counted over the whole load, so a prefab of 20 objects copied 100 times adds 2,000.
constexpr std::size_t kMaxObjects = 50000;  // objects one load may create; real scenes make a few hundred
// What else one load may create. Physics and behaviours cost far more per piece than objects:
// overlapping bodies and compound shapes grow their contacts with the square of their number (4,000
// bodies took half a minute a step). At these limits, all overlapping, a step takes some 40 ms and
// 100 MB. The scenes the game ships stay below a fifth of each.
constexpr std::size_t kMaxBehaviours = 20000;   // MainScene makes about 1,300
constexpr std::size_t kMaxColliders = 250;      // 3D and 2D; MainScene makes about 50
constexpr std::size_t kMaxBodies = 200;         // rigid bodies, 3D and 2D; MainScene makes about 30
constexpr int kMaxCollidersPerObject = 8;       // a compound shape; the game's objects have one
const std::vector<std::string> kFileExtensions{".json"};
const std::vector<std::string> kTopKeys{"objects", "templates", "includes"};
const std::vector<std::string> kObjectKeys{"name",  "tag",        "active",   "position", "rotation",
                                           "scale", "behaviours", "children", "prefab",   "overrides"};

std::string shown(const Json& j) { return JsonValue::Quoted(j); }

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

bool isOneOf(const std::string& key, const std::vector<std::string>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Different spellings of one file, such as "a/../b.json" and "b.json", must give one key for the
// document cache and the cycle check. When the file system reports an error, the path is tidied as
// text instead, so a key still comes out.
std::string canonicalPath(const std::filesystem::path& file) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(file, ec);
    return ec ? file.lexically_normal().string() : canonical.string();
}

// "prefabs/Button" found as ".../prefabs/Button.json" reads "prefabs/Button.json" in messages.
std::string fileName(const std::string& written, const std::filesystem::path& found) {
    return std::filesystem::path(written).filename() == found.filename() ? written
                                                                          : written + found.extension().string();
}

// Null means the key is absent. A key written with the value null gives a pointer to that null, so
// the callers' type checks report it. The pointer leads into the document and lives as long as it.
const Json* member(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Leaves `out` untouched unless the value is a list of exactly three numbers.
bool readVector3(const Json& j, Vector3& out) {
    bool ok = j.is_array() && j.size() == 3;
    for (std::size_t i = 0; ok && i < 3; ++i) ok = j[i].is_number();
    if (ok) out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return ok;
}

// Looks the type up by name; a name that is not registered, or a type without an instance test,
// counts as no match.
bool isA(const char* typeName, const Behaviour& b) {
    const TypeInfo* t = TypeRegistry::Find(typeName);
    return t && t->isInstance && t->isInstance(&b);
}

bool isCollider(const Behaviour& b) { return isA("Collider", b) || isA("Collider2D", b); }
bool isBody(const Behaviour& b) { return isA("RigidBody", b) || isA("Rigidbody2D", b); }

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. An empty `from` would match at each position and the loop would not end.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

// Notes how many children the staging object already has, so that a rollback can leave those
// alone. The scopes are handed the template holder, so it has to be created before them. Both
// prefixes end in a slash, which keeps a name that merely begins alike from matching.
SceneBuilder::SceneBuilder(SceneObject& staging)
    : staging_(staging),
      templateHolder_(staging.world().CreateObject("#loading", &staging.world().templates())),
      stagingStart_(staging.childCount()),
      stagingPrefix_(staging.path() + "/"),
      templatePrefix_(templateHolder_->path() + "/"),
      sceneScope_(SceneRefResolver::Scope::Scene, staging, *templateHolder_),
      templateScope_(SceneRefResolver::Scope::Templates, staging, *templateHolder_) {}

// Covers both a Build that threw and one whose result was not committed. Errors are logged here
// because an exception leaving a destructor would end the program.
SceneBuilder::~SceneBuilder() {
    if (committed_) return;
    try {
        rollback();
    } catch (const std::exception& e) {
        Log::Error(std::string("scene loader: clearing a failed load: ") + e.what());
    }
}

// Removes staging's children from the back until the starting count is reached: with 2 at the
// start and 5 now, those at 4, 3 and 2 go and the first two stay.
void SceneBuilder::rollback() {
    // Nothing built here ever woke, so destroying it runs no hook.
    while (staging_.childCount() > stagingStart_) World::DestroyImmediate(staging_.child(staging_.childCount() - 1));
    World::DestroyImmediate(templateHolder_);
    templateHolder_ = nullptr;
}

// The first file joins the include chain too, so an include that leads back to it is found as a
// cycle. The order of the steps matters: references can be looked up once the whole tree stands,
// and required ones can be judged once the fields are set. The queues are not emptied afterwards,
// so use a builder for one Build.
void SceneBuilder::Build(const std::filesystem::path& file, const std::string& displayName) {
    openFiles_.push_back({canonicalKey(file), displayName});
    buildFile(file, displayName, "");
    assignFields();
    checkRequiredReferences();
}

// Hands the templates over to the world's shared ones and returns their roots; the scene's own
// objects stay under staging. The holder is gone afterwards, so nothing more can be built with
// this builder.
std::vector<SceneObject*> SceneBuilder::Commit() {
    std::vector<SceneObject*> roots;
    SceneObject& shared = staging_.world().templates();
    while (templateHolder_->childCount() > 0) {
        // Takes child 0 each time, since the move shortens the holder's list; the templates keep
        // their order.
        SceneObject* t = templateHolder_->child(0);
        t->SetParent(&shared, false);
        roots.push_back(t);
    }
    World::DestroyImmediate(templateHolder_);
    templateHolder_ = nullptr;
    // From here on the destructor leaves the objects in place.
    committed_ = true;
    return roots;
}

// Puts a message together as "file: where: what", leaving out `where` for problems of the file as
// a whole. Callers count on it not returning and go on without a check of their own.
[[noreturn]] void SceneBuilder::fail(const std::string& file, const std::string& where, const std::string& what) {
    throw SceneLoadError(file + ": " + (where.empty() ? "" : where + ": ") + what);
}

// Remembers the result for each spelling of a path, so the file system is asked once per spelling
// even when a prefab is copied hundreds of times.
const std::string& SceneBuilder::canonicalKey(const std::filesystem::path& file) {
    auto it = canonical_.find(file.native());
    if (it == canonical_.end()) it = canonical_.emplace(file.native(), canonicalPath(file)).first;
    return it->second;
}

// Drops the holders' part of a path, so that a message shows what the scene's writer knows:
// ".../#loading/Button/Label" reads "template Button/Label".
std::string SceneBuilder::displayPath(const SceneObject& o) const {
    std::string p = o.path();
    if (p.starts_with(templatePrefix_)) return "template " + p.substr(templatePrefix_.size());
    if (p.starts_with(stagingPrefix_)) return p.substr(stagingPrefix_.size());
    return p;
}

// Codec messages quote full object paths; drop the holders' names from them.
std::string SceneBuilder::tidy(std::string message) const {
    // The opening quote is part of the search, so a holder's path is cut where a quoted path
    // begins and not in the middle of other text.
    replaceAll(message, "'" + templatePrefix_, "'template ");
    replaceAll(message, "'" + stagingPrefix_, "'");
    return message;
}

// ---- files -----------------------------------------------------------------------------------

const SceneDocument& SceneBuilder::open(const std::filesystem::path& file, const std::string& name,
                                        const std::string& includedBy) {
    // Each file is read once and kept in documents_. Queued fields and built behaviours point into
    // these documents, at values and file names, so the documents must live until Build is done. A
    // file reached again by another spelling keeps the name it was first opened with.
    const std::string& key = canonicalKey(file);
    if (auto it = documents_.find(key); it != documents_.end()) return *it->second;
    try {
        auto doc = std::make_shared<const SceneDocument>(SceneDocument::Read(file, name));
        return *documents_.emplace(key, std::move(doc)).first->second;
    } catch (const SceneLoadError& e) {
        // The first file has no includer, so its error passes unchanged; for others the message
        // says who asked for the file.
        if (includedBy.empty()) throw;
        throw SceneLoadError(std::string(e.what()) + " (included by " + includedBy + ")");
    }
}

// Joins `file` to the include chain, refusing it if it is already on it.
void SceneBuilder::enter(const std::filesystem::path& file, const std::string& name, const std::string& from,
                         const std::string& where) {
    // Looks only at files still open, so including one file twice side by side is allowed and
    // builds it twice. The message starts at the repeated file: if Main includes A, A includes B
    // and B includes A, it reads "A.json -> B.json -> A.json". The caller takes the entry off
    // again when the file is built; after an error the chain is left as it is, since the load
    // ends.
    const std::string& key = canonicalKey(file);
    auto it = std::find_if(openFiles_.begin(), openFiles_.end(), [&](const OpenFile& f) { return f.key == key; });
    if (it != openFiles_.end()) {
        std::string chain;
        for (; it != openFiles_.end(); ++it) chain += it->name + " -> ";
        fail(from, where, "include cycle: " + chain + name);
    }
    openFiles_.push_back({key, name});
}

void SceneBuilder::buildFile(const std::filesystem::path& file, const std::string& name, const std::string& includedBy) {
    const SceneDocument& doc = open(file, name, includedBy);
    const Json& top = doc.json();
    if (!top.is_object())
        fail(doc.name(), "", "the top level must be an object {\"objects\": [...]}, got " + shown(top));
    // Unknown keys are errors, so a misspelled "object" does not quietly give an empty scene.
    for (auto it = top.begin(); it != top.end(); ++it)
        if (!isOneOf(it.key(), kTopKeys))
            fail(doc.name(), "", "unknown key '" + it.key() + "' (a scene file has " + joined(kTopKeys) + ")");
    // Includes come first, so their objects stand before this file's own under staging. No field
    // is read yet, so the order does not limit what a reference may name.
    if (const Json* includes = member(top, "includes")) buildIncludes(*includes, doc);
    if (const Json* templates = member(top, "templates")) buildTemplates(*templates, doc);
    if (const Json* objects = member(top, "objects")) buildObjects(*objects, doc);
}

void SceneBuilder::buildIncludes(const Json& list, const SceneDocument& doc) {
    if (!list.is_array()) fail(doc.name(), "", "includes: expected a list of scene file paths, got " + shown(list));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string slot = "includes[" + std::to_string(i) + "]";
        if (!list[i].is_string()) fail(doc.name(), slot, "expected the path of a scene file, got " + shown(list[i]));
        const std::string written = list[i].get<std::string>();
        // The path is looked up in the asset folders, not next to the including file.
        const auto found = Assets::Resolve(written, kFileExtensions);
        if (found.empty()) fail(doc.name(), slot, "no scene file '" + written + "'");
        const std::string name = fileName(written, found);
        enter(found, name, doc.name(), slot);
        // The included file builds into the same staging object and template holder as this one,
        // so its objects are not nested under anything.
        buildFile(found, name, doc.name());
        openFiles_.pop_back();
    }
}

void SceneBuilder::buildTemplates(const Json& list, const SceneDocument& doc) {
    if (!list.is_array()) fail(doc.name(), "", "templates: expected a list of objects, got " + shown(list));
    const Place place{&doc, &templateScope_, 0};
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The name is checked after building, because a template that is a prefab copy may take
        // its name from the prefab file.
        SceneObject* root = buildObject(list[i], *templateHolder_, place, "templates[" + std::to_string(i) + "]");
        checkTemplateName(*root, doc);
    }
}

void SceneBuilder::buildObjects(const Json& list, const SceneDocument& doc) {
    if (!list.is_array()) fail(doc.name(), "", "objects: expected a list of objects, got " + shown(list));
    const Place place{&doc, &sceneScope_, 0};
    for (std::size_t i = 0; i < list.size(); ++i)
        buildObject(list[i], staging_, place, "objects[" + std::to_string(i) + "]");
}

// The holder gathers the templates of all files in this load, so two included files cannot both
// define "Button". The root itself is already among the children and is skipped.
void SceneBuilder::checkTemplateName(const SceneObject& root, const SceneDocument& doc) const {
    for (int i = 0; i < templateHolder_->childCount(); ++i) {
        const SceneObject* other = templateHolder_->child(i);
        if (other != &root && other->name() == root.name())
            fail(doc.name(), "template " + root.name(), "another template has this name; template names must be unique");
    }
}

// ---- objects ---------------------------------------------------------------------------------

SceneObject* SceneBuilder::buildObject(const Json& j, SceneObject& parent, const Place& place, const std::string& slot) {
    const std::string& file = place.doc->name();
    // Until the object exists, messages name it by its name if it has one, else by its slot.
    const Json* name = j.is_object() ? member(j, "name") : nullptr;
    // Leaves out the path of the two holders: a faulty second child of Door without a name reads
    // "Door/children[1]", a top-level object just "objects[1]".
    auto where = [&] {
        const std::string& step = name && name->is_string() ? name->get_ref<const std::string&>() : slot;
        const bool atTop = &parent == &staging_ || &parent == templateHolder_;
        return atTop ? step : displayPath(parent) + "/" + step;
    };
    if (!j.is_object()) fail(file, where(), "expected an object {\"name\": ...}, got " + shown(j));
    // Top-level objects have depth 0, and a children list or a prefab adds one, so depth 64 still
    // builds and 65 is refused. This also bounds the recursion of this method.
    if (place.depth > kMaxObjectDepth)
        fail(file, where(), "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!isOneOf(it.key(), kObjectKeys))
            fail(file, where(), "unknown key '" + it.key() + "' (an object has " + joined(kObjectKeys) + ")");
    // Comes before the name check because a copy may go without a name and keep the prefab's. The
    // copy is not counted here; its root is counted when the prefab's object is built.
    if (member(j, "prefab")) return buildPrefabInstance(j, parent, place, where());
    if (member(j, "overrides")) fail(file, where(), "overrides: only an object with a \"prefab\" has overrides");

    if (!name) fail(file, where(), "name: missing (every object that is not a prefab copy has a name)");
    if (!name->is_string()) fail(file, where(), "name: expected a string, got " + shown(*name));
    // Prefabs that include each other many times over would otherwise build without end.
    if (++objectCount_ > kMaxObjects)
        fail(file, where(), "the scene makes more than " + std::to_string(kMaxObjects) + " objects");
    SceneObject* o = staging_.world().CreateObject(name->get<std::string>(), &parent);
    applyObjectKeys(j, *o, place);
    addBehaviours(j, *o, place);
    addChildren(j, *o, place);
    return o;
}

SceneObject* SceneBuilder::buildPrefabInstance(const Json& j, SceneObject& parent, const Place& place,
                                               const std::string& where) {
    const std::string& file = place.doc->name();
    const Json& ref = j["prefab"];
    if (!ref.is_string()) fail(file, where, "prefab: expected the path of a prefab file, got " + shown(ref));
    const std::string written = ref.get<std::string>();
    const auto found = Assets::Resolve(written, kFileExtensions);
    if (found.empty()) fail(file, where, "prefab: no prefab file '" + written + "'");
    const std::string name = fileName(written, found);
    // Must come before the prefab's object is built, so that a prefab holding a copy of itself is
    // refused instead of recursing.
    enter(found, name, file, where + ": prefab");
    const SceneDocument& doc = open(found, name, file + ": " + where);
    const Json& rootJson = prefabRoot(doc, file + ": " + where);

    // Gives this copy its own scope for references, so two copies of one prefab each have their
    // own root to look from. Queued fields keep a pointer to the scope, so it has to stay in place
    // until assignFields has run, also while nested prefabs add theirs.
    SceneRefResolver& scope = prefabScopes_.emplace_back(SceneRefResolver::Scope::Prefab, staging_, *templateHolder_);
    // Marks where this copy's fields begin in the queue. With 40 fields queued before, the copy's
    // own start at index 40, and overrides search from there.
    const std::size_t firstPending = pending_.size();
    SceneObject* root = buildObject(rootJson, parent, Place{&doc, &scope, place.depth + 1}, "objects[0]");
    // The root is known only now, after its fields were queued; that is early enough, as
    // references are read in assignFields.
    scope.prefabRoot(*root);
    // Closed before the children below are built. Those belong to the including file, so another
    // copy of the same prefab among them is no cycle.
    openFiles_.pop_back();

    // The including object's own keys come on top of the prefab's.
    if (const Json* rename = member(j, "name")) {
        if (!rename->is_string()) fail(file, where, "name: expected a string, got " + shown(*rename));
        root->name(rename->get<std::string>());
    }
    // Uses the including file's place, so messages name that file and added behaviours read
    // references from its scope. Keys replace the prefab's values, while behaviours and children
    // are added behind the prefab's own.
    applyObjectKeys(j, *root, place);
    addBehaviours(j, *root, place);
    addChildren(j, *root, place);
    // Comes last, so the overrides find the whole copy, with the behaviours and children just
    // added.
    if (const Json* overrides = member(j, "overrides")) applyOverrides(*overrides, *root, place, firstPending);
    return root;
}

// Returns the file's single object, still inside the document. That object may be a copy of
// another prefab in turn; buildObject then goes one level deeper.
const Json& SceneBuilder::prefabRoot(const SceneDocument& doc, const std::string& includedBy) {
    const Json& top = doc.json();
    const std::string why = " (included by " + includedBy + ")";
    if (!top.is_object()) fail(doc.name(), "", "a prefab file must be an object {\"objects\": [one object]}" + why);
    for (auto it = top.begin(); it != top.end(); ++it)
        if (it.key() != "objects")
            fail(doc.name(), "", "unknown key '" + it.key() + "': a prefab file holds only \"objects\"" + why);
    const Json* objects = member(top, "objects");
    if (!objects || !objects->is_array() || objects->size() != 1)
        fail(doc.name(), "", "a prefab file holds exactly one object under \"objects\"" + why);
    return (*objects)[0];
}

// Keys that are absent change nothing. That lets it run twice on a prefab's root: first with the
// prefab's keys, then with those of the including object, so a copy that gives just a position
// keeps the prefab's rotation and scale.
void SceneBuilder::applyObjectKeys(const Json& j, SceneObject& o, const Place& place) {
    const std::string& file = place.doc->name();
    if (const Json* tag = member(j, "tag")) {
        if (!tag->is_string()) fail(file, displayPath(o), "tag: expected a string, got " + shown(*tag));
        o.tag(tag->get<std::string>());
    }
    auto vector = [&](const Json& v, const char* key) {
        Vector3 out{};
        if (!readVector3(v, out)) fail(file, displayPath(o), std::string(key) + ": expected [x, y, z], got " + shown(v));
        return out;
    };
    if (const Json* p = member(j, "position")) o.transform().localPosition(vector(*p, "position"));
    if (const Json* r = member(j, "rotation")) o.transform().localRotation(math::Euler(vector(*r, "rotation")));
    // A single number scales the three axes alike: 2 reads as [2, 2, 2].
    if (const Json* s = member(j, "scale"))
        o.transform().localScale(s->is_number() ? Vector3(s->get<float>()) : vector(*s, "scale"));
    if (const Json* active = member(j, "active")) {
        if (!active->is_boolean()) fail(file, displayPath(o), "active: expected true or false, got " + shown(*active));
        o.SetActive(active->get<bool>());
    }
}

void SceneBuilder::addBehaviours(const Json& j, SceneObject& o, const Place& place) {
    const Json* list = member(j, "behaviours");
    if (!list) return;
    if (!list->is_array())
        fail(place.doc->name(), displayPath(o), "behaviours: expected a list of {\"type\": ...}, got " + shown(*list));
    for (std::size_t i = 0; i < list->size(); ++i) buildBehaviour((*list)[i], o, place, i);
}

void SceneBuilder::addChildren(const Json& j, SceneObject& o, const Place& place) {
    const Json* list = member(j, "children");
    if (!list) return;
    if (!list->is_array()) fail(place.doc->name(), displayPath(o), "children: expected a list of objects, got " + shown(*list));
    // Children share the document and the reference scope of their parent; only the depth grows.
    const Place inner{place.doc, place.scope, place.depth + 1};
    for (std::size_t i = 0; i < list->size(); ++i)
        buildObject((*list)[i], o, inner, "children[" + std::to_string(i) + "]");
}

// ---- behaviours and fields -------------------------------------------------------------------

void SceneBuilder::buildBehaviour(const Json& j, SceneObject& o, const Place& place, std::size_t index) {
    const std::string& file = place.doc->name();
    auto where = [&] { return displayPath(o); };
    const std::string slot = "behaviours[" + std::to_string(index) + "]";
    if (!j.is_object()) fail(file, where(), slot + ": expected an object {\"type\": ...}, got " + shown(j));
    const Json* typeName = member(j, "type");
    if (!typeName || !typeName->is_string())
        fail(file, where(), slot + ": type: expected the name of a behaviour type, got " + (typeName ? shown(*typeName) : "nothing"));
    const std::string name = typeName->get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type) fail(file, where(), slot + ": unknown behaviour type '" + name + "'");
    if (!type->isBehaviour) fail(file, where(), slot + ": '" + name + "' is not a behaviour type");
    if (!type->create) fail(file, where(), slot + ": '" + name + "' cannot be added (abstract, or no default constructor)");

    Behaviour* b = o.AddBehaviour(type->create());
    // Kept for the check of required references, which must also see behaviours that were given no
    // fields. The file name belongs to the cached document, so the pointer holds.
    built_.push_back({b, type, &file});
    // Comes after the behaviour was added, so the count of colliders on the object includes the
    // new one.
    countBehaviour(*b, o, file);
    // Looks the field up at once, so a wrong name fails here, but leaves the value unread until
    // the whole tree exists. The entry points at the value inside the document instead of copying
    // it.
    auto queue = [&](const std::string& key, const Json& value) {
        const FieldInfo& f = findField(*type, key, file, o);
        pending_.push_back({b, type, &f, &value, place.scope, &file});
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
            if (!it->is_boolean()) fail(file, where(), name + ".enabled: expected true or false, got " + shown(*it));
            b->enabled(it->get<bool>());
        } else if (key == "fields") {
            // Room for fields named like the reserved keys ("type", "enabled", "fields").
            if (!it->is_object()) fail(file, where(), name + ".fields: expected an object of fields, got " + shown(*it));
            for (auto f = it->begin(); f != it->end(); ++f) queue(f.key(), *f);
        } else {
            queue(key, *it);
        }
    }
}

// Refuses the load once it would make more of a kind than its limit.
void SceneBuilder::countBehaviour(const Behaviour& b, const SceneObject& o, const std::string& file) {
    // Counts first and compares then: the 200th rigid body passes and the 201st ends the load.
    auto limit = [&](std::size_t& count, std::size_t max, const char* what) {
        if (++count > max)
            fail(file, displayPath(o), "the scene makes more than " + std::to_string(max) + " " + what +
                                           " (the limit of one load)");
    };
    limit(behaviourCount_, kMaxBehaviours, "behaviours");
    if (isBody(b)) limit(bodyCount_, kMaxBodies, "rigid bodies");
    if (!isCollider(b)) return;
    limit(colliderCount_, kMaxColliders, "colliders");
    // Counted afresh from the object, so colliders from a prefab and those added to its copy are
    // taken together; the ninth is refused.
    int onObject = 0;
    for (int i = 0; i < o.behaviourCount(); ++i) onObject += isCollider(*o.behaviour(i)) ? 1 : 0;
    if (onObject > kMaxCollidersPerObject)
        fail(file, displayPath(o), "the object has more than " + std::to_string(kMaxCollidersPerObject) +
                                       " colliders (the limit of one object)");
}

const FieldInfo& SceneBuilder::findField(const TypeInfo& type, const std::string& name, const std::string& file,
                                         const SceneObject& owner) const {
    // Returns a reference into the type's own list. Overrides compare the addresses of these
    // entries to tell whether two values are meant for the same field.
    if (const FieldInfo* f = type.FindField(name)) return *f;
    const std::string label = type.name + "." + name;
    const std::string where = displayPath(owner);
    if (type.FindProperty(name)) fail(file, where, label + ": a property, not a field; scene data sets fields only");
    std::vector<std::string> names;
    for (const FieldInfo& f : type.fields) names.push_back(f.name);
    fail(file, where, label + ": unknown field (" + type.name + " has " + (names.empty() ? "none" : joined(names)) + ")");
}

void SceneBuilder::applyOverrides(const Json& overrides, SceneObject& root, const Place& place, std::size_t firstPending) {
    if (!overrides.is_object())
        fail(place.doc->name(), displayPath(root),
             "overrides: expected an object {\"Path:Type\": {fields}}, got " + shown(overrides));
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        overrideBehaviour(it.key(), *it, root, place, firstPending);
}

// "Inner/Deep:Type" names a behaviour below the copy's root, ":Type" one on the root itself. Its new
// values take the place of the prefab's, and read references from where the override is written.
void SceneBuilder::overrideBehaviour(const std::string& key, const Json& fields, SceneObject& root, const Place& place,
                                     std::size_t firstPending) {
    const std::string& file = place.doc->name();
    const std::string label = "overrides \"" + key + "\"";
    // Splits at the last colon, so an object's name may contain one: "A:B:Light" gives the path
    // "A:B" and the type "Light". In ":Light" the path is empty and means the root.
    const auto colon = key.rfind(':');
    if (colon == std::string::npos)
        fail(file, displayPath(root), label + ": expected \"Path:Type\" (\":Type\" for the prefab's root)");
    const std::string path = key.substr(0, colon);
    const std::string typeName = key.substr(colon + 1);
    std::string why;
    SceneObject* target = path.empty() ? &root : SceneRefResolver::Walk(root, path, root.name(), why);
    if (!target) fail(file, displayPath(root), label + ": " + why);
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (!wanted || !wanted->isInstance) fail(file, displayPath(root), label + ": unknown behaviour type '" + typeName + "'");
    Behaviour* b = nullptr;
    // Takes the first behaviour that matches; a later one of the same type on that object cannot
    // be named by an override.
    for (int i = 0; i < target->behaviourCount() && !b; ++i)
        if (wanted->isInstance(target->behaviour(i))) b = target->behaviour(i);
    if (!b) fail(file, displayPath(root), label + ": '" + displayPath(*target) + "' has no " + typeName);
    if (!fields.is_object()) fail(file, displayPath(root), label + ": expected an object of fields, got " + shown(fields));

    // Fields are looked up in the behaviour's actual type, which may differ from the one written
    // in the key when that names a base type.
    const TypeInfo& type = *TypeRegistry::FindFor(*b);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key() == "enabled") {
            if (!it->is_boolean())
                fail(file, displayPath(*target), type.name + ".enabled: expected true or false, got " + shown(*it));
            // Set directly and not queued, since it needs no other object.
            b->enabled(it->get<bool>());
            continue;
        }
        const FieldInfo& f = findField(type, it.key(), file, *target);
        const PendingField entry{b, &type, &f, &*it, place.scope, &file};
        // Replaces the queued value instead of adding a second one, so the prefab's value is not
        // read at all, even if its reference could not be found. With nested prefabs the inner
        // override replaces it first and the outer one later, so the outermost wins. A field the
        // prefab left out has no entry and is added.
        auto same = std::find_if(pending_.begin() + static_cast<std::ptrdiff_t>(firstPending), pending_.end(),
                                 [&](const PendingField& p) { return p.target == b && p.field == &f; });
        if (same != pending_.end())
            *same = entry;
        else
            pending_.push_back(entry);
    }
}

// Runs through the queue in order and stops at the first value that cannot be set. A success goes
// straight on to the next entry; the fail stands outside the try, so the handlers here do not
// catch the error it throws.
void SceneBuilder::assignFields() {
    for (const PendingField& p : pending_) {
        std::string problem;
        try {
            p.field->set(p.target, *p.value, *p.scope);
            continue;
        } catch (const ReflectError& e) {
            problem = e.what();
        } catch (const std::exception& e) {
            problem = std::string("cannot be read: ") + e.what();
        }
        fail(*p.file, displayPath(p.target->object()), p.type->name + "." + p.field->name + ": " + tidy(problem));
    }
}

// Asks the finished behaviours and not the JSON, so a required field that nobody wrote is found as
// well as one set to nothing. It has to follow assignFields, because an override may have filled
// what the prefab left empty.
void SceneBuilder::checkRequiredReferences() const {
    for (const BuiltBehaviour& built : built_)
        for (const FieldInfo& f : built.type->fields) {
            if (!f.required) continue;
            // The suffix goes behind the field's name in the message, to tell which part of the
            // field is empty.
            if (const auto suffix = f.firstEmpty(built.behaviour))
                fail(*built.file, displayPath(built.behaviour->object()),
                     built.type->name + "." + f.name + *suffix + ": a reference is required here, got none");
        }
}

}  // namespace roomie
