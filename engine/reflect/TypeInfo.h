#pragma once
// Run-time description of a registered type: its fields in declaration order (base first), its
// bindable methods and its read-only or read-write properties. Values cross this boundary as JSON.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace roomie {

using Json = nlohmann::json;
class Behaviour;
class Handled;
class SceneObject;

// A value that does not fit its field; the message says what was expected.
class ReflectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a reference value of scene data or of the console into an object.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    // The object that `value` names (a path string, {"path"...}, {"template"...}); null and an error
    // message when it names nothing.
    virtual SceneObject* ResolveObject(const Json& value, std::string& error) const = 0;
};

// Maps a reference inside a copied template to its copy; anything else maps to itself.
using RemapFn = std::function<Handled*(Handled*)>;

// A place holding a value: read it, write it, or walk into it by one segment of a dotted path.
struct ValueNode {
    std::function<Json()> get;
    std::function<void(const Json&, const RefResolver&)> set;  // empty when read-only
    std::function<std::optional<ValueNode>(const std::string& segment, std::string& error)> child;
};

struct FieldInfo {
    std::string name;
    std::function<Json(const void* self)> get;
    std::function<void(void* self, const Json&, const RefResolver&)> set;  // throws ReflectError
    std::function<void(void* dst, const void* src)> copy;
    std::function<void(void* self, const RemapFn&)> remap;
    std::function<ValueNode(void* self)> node;
    // Reference fields only: the suffix ("" or ".2") of the reference at `address`, if it is one
    // of this field's; and the suffix of the first empty reference the field holds.
    std::function<std::optional<std::string>(const void* self, const void* address)> locate;
    std::function<std::optional<std::string>(const void* self)> firstEmpty;
    bool required = false;  // scene data must fill every reference of it
};

struct PropertyInfo {
    std::string name;
    std::function<Json(const void* self)> get;
    std::function<void(void* self, const Json&, const RefResolver&)> set;  // empty when read-only
};

struct MethodInfo {
    std::string name;
    std::size_t arity = 0;
    // Converts the arguments, calls, and gives the result (null for none). Throws ReflectError.
    std::function<Json(void* self, const std::vector<Json>& args, const RefResolver&)> invoke;
    // Converts the arguments without calling, so scene data is checked when it loads. Throws ReflectError.
    std::function<void(const std::vector<Json>& args, const RefResolver&)> check;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    bool isBehaviour = false;
    std::function<std::unique_ptr<Behaviour>()> create;     // behaviours that can be added
    std::function<bool(const Behaviour*)> isInstance;         // behaviours of this type or derived
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& n) const;
    const PropertyInfo* FindProperty(const std::string& n) const;
    // The overload of that name taking `argc` arguments, else any of that name when argc < 0.
    const MethodInfo* FindMethod(const std::string& n, int argc = -1) const;
    bool HasMethod(const std::string& n) const { return FindMethod(n) != nullptr; }
};

}  // namespace roomie
