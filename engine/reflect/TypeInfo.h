#pragma once
// Run-time description of a registered type: its fields in declaration order (base first), its
// bindable methods and its read-only or read-write properties. Values cross this boundary as JSON.
#include <cstddef>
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

// How one kind of field value is read, written, copied, remapped and walked: the codec of that
// type behind plain function pointers, one table per type shared by every field of it (so a
// field's registration instantiates nothing of its own). Each function takes the value's address.
struct FieldOps {
    Json (*toJson)(const void* value);
    void (*fromJson)(const Json&, void* value, const RefResolver&);  // throws ReflectError
    void (*copy)(void* dst, const void* src);
    void (*remap)(void* value, const RemapFn&);
    ValueNode (*node)(void* value);
    // References and lists of them only (null otherwise): the suffix ("" or ".2") of the reference
    // at `address` if it is one of the value's; the suffix of the first empty reference.
    std::optional<std::string> (*locate)(const void* value, const void* address);
    std::optional<std::string> (*firstEmpty)(const void* value);
};

// A registered field: its name, its type's codec table, and the member pointer with the one
// function (per class and field type) that turns an object's address into the field's.
struct FieldInfo {
    std::string name;
    const FieldOps* ops = nullptr;
    void* (*at)(const FieldInfo&, void* self) = nullptr;
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
    bool required = false;  // scene data must fill every reference of it

    Json get(const void* self) const { return ops->toJson(address(self)); }
    void set(void* self, const Json& j, const RefResolver& r) const { ops->fromJson(j, at(*this, self), r); }
    void copy(void* dst, const void* src) const { ops->copy(at(*this, dst), address(src)); }
    void remap(void* self, const RemapFn& fn) const { ops->remap(at(*this, self), fn); }
    ValueNode node(void* self) const { return ops->node(at(*this, self)); }
    bool holdsRefs() const { return ops->locate != nullptr; }
    // Reference fields only (see FieldOps).
    std::optional<std::string> locate(const void* self, const void* address) const;
    std::optional<std::string> firstEmpty(const void* self) const;

private:
    const void* address(const void* self) const { return at(*this, const_cast<void*>(self)); }
};

struct PropertyInfo {
    std::string name;
    Json (*getter)(const PropertyInfo&, const void* self) = nullptr;
    void (*setter)(const PropertyInfo&, void* self, const Json&, const RefResolver&) = nullptr;
    alignas(std::max_align_t) unsigned char getFn[2 * sizeof(void*)] = {};  // the member function pointers
    alignas(std::max_align_t) unsigned char setFn[2 * sizeof(void*)] = {};

    Json get(const void* self) const { return getter(*this, self); }
    void set(void* self, const Json& j, const RefResolver& r) const { setter(*this, self, j, r); }
    bool writable() const { return setter != nullptr; }
};

struct MethodInfo {
    std::string name;
    std::size_t arity = 0;
    // Set by the Reflector: the call through the member function pointer `fn` (one function per
    // class and signature), and the conversion of the arguments alone (one per argument list).
    Json (*call)(const MethodInfo&, void* self, const std::vector<Json>& args, const RefResolver&) = nullptr;
    void (*convert)(const std::vector<Json>& args, const RefResolver&) = nullptr;
    alignas(std::max_align_t) unsigned char fn[2 * sizeof(void*)] = {};

    // Converts the arguments, calls, and gives the result (null for none). Throws ReflectError.
    Json invoke(void* self, const std::vector<Json>& args, const RefResolver& r) const;
    // Converts the arguments without calling, so scene data is checked when it loads. Throws ReflectError.
    void check(const std::vector<Json>& args, const RefResolver& r) const;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    bool isBehaviour = false;
    std::unique_ptr<Behaviour> (*create)() = nullptr;      // behaviours that can be added
    bool (*isInstance)(const Behaviour*) = nullptr;        // behaviours of this type or derived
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
