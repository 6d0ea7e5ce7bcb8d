#pragma once
// One scene load, in two passes. The first builds every object and behaviour of the scene file, its
// includes, prefabs and templates under inactive holders (so no hook runs); the second sets the
// fields, so a reference may name an object that comes later in the file. Any problem throws
// SceneLoadError with one complete message; a build that is not committed removes all it made.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/SceneDocument.h"
#include "engine/data/SceneRefResolver.h"

namespace roomie {

class Behaviour;
class SceneObject;
struct FieldInfo;
struct TypeInfo;

class SceneBuilder {
public:
    // Scene objects go under `staging`; templates under a holder of their own until Commit.
    explicit SceneBuilder(SceneObject& staging);
    ~SceneBuilder();
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Builds the scene file at `file`, named `displayName` in errors. Throws SceneLoadError.
    void Build(const std::filesystem::path& file, const std::string& displayName);
    // Moves the templates into the world's template holder and returns their roots.
    std::vector<SceneObject*> Commit();

private:
    // Where objects being built come from: their file, how its references read, how deep we are.
    struct Place {
        const SceneDocument* doc;
        const SceneRefResolver* scope;
        int depth;
    };
    // A field value to set in the second pass.
    struct PendingField {
        Behaviour* target;
        const TypeInfo* type;
        const FieldInfo* field;
        const Json* value;
        const SceneRefResolver* scope;
        const std::string* file;
    };
    // A behaviour built by this load, for the check of its required references.
    struct BuiltBehaviour {
        Behaviour* behaviour;
        const TypeInfo* type;
        const std::string* file;
    };
    struct OpenFile {
        std::string key;   // canonical path
        std::string name;  // as errors show it
    };

    const SceneDocument& open(const std::filesystem::path& file, const std::string& name, const std::string& includedBy);
    void enter(const std::filesystem::path& file, const std::string& name, const std::string& from,
               const std::string& where);
    void buildFile(const std::filesystem::path& file, const std::string& name, const std::string& includedBy);
    void buildIncludes(const Json& list, const SceneDocument& doc);
    void buildTemplates(const Json& list, const SceneDocument& doc);
    void buildObjects(const Json& list, const SceneDocument& doc);
    SceneObject* buildObject(const Json& j, SceneObject& parent, const Place& place, const std::string& slot);
    SceneObject* buildPrefabInstance(const Json& j, SceneObject& parent, const Place& place, const std::string& where);
    const Json& prefabRoot(const SceneDocument& doc, const std::string& includedBy);
    void applyObjectKeys(const Json& j, SceneObject& o, const Place& place);
    void addBehaviours(const Json& j, SceneObject& o, const Place& place);
    void addChildren(const Json& j, SceneObject& o, const Place& place);
    void buildBehaviour(const Json& j, SceneObject& o, const Place& place, std::size_t index);
    void applyOverrides(const Json& overrides, SceneObject& root, const Place& place, std::size_t firstPending);
    void overrideBehaviour(const std::string& key, const Json& fields, SceneObject& root, const Place& place,
                           std::size_t firstPending);
    const FieldInfo& findField(const TypeInfo& type, const std::string& name, const std::string& file,
                               const SceneObject& owner) const;
    void countBehaviour(const Behaviour& b, const SceneObject& o, const std::string& file);
    void checkTemplateName(const SceneObject& root, const SceneDocument& doc) const;
    void assignFields();
    void checkRequiredReferences() const;
    void rollback();

    // The file's real path, the key of its document and of the include chain; worked out once a
    // load for a prefab placed many times.
    const std::string& canonicalKey(const std::filesystem::path& file);
    std::string displayPath(const SceneObject& o) const;
    std::string tidy(std::string message) const;
    [[noreturn]] static void fail(const std::string& file, const std::string& where, const std::string& what);

    SceneObject& staging_;
    SceneObject* templateHolder_;
    int stagingStart_;
    bool committed_ = false;
    std::string stagingPrefix_;   // what object paths start with under the holders, for messages
    std::string templatePrefix_;
    SceneRefResolver sceneScope_;
    SceneRefResolver templateScope_;
    std::deque<SceneRefResolver> prefabScopes_;  // one per prefab copy; addresses stay put
    std::map<std::string, std::shared_ptr<const SceneDocument>> documents_;  // kept alive while fields point in
    std::vector<OpenFile> openFiles_;  // the include chain, for cycles
    std::map<std::string, std::string> canonical_;  // file as found -> canonicalKey
    std::vector<PendingField> pending_;
    std::size_t objectCount_ = 0;  // objects this load has created
    std::size_t behaviourCount_ = 0;  // ... behaviours, of which
    std::size_t colliderCount_ = 0;   // colliders and
    std::size_t bodyCount_ = 0;       // rigid bodies
    std::vector<BuiltBehaviour> built_;
};

}  // namespace roomie
