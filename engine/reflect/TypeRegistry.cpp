/*
 * Keeps one description per registered C++ type in a single shared state, which add() fills and
 * the lookups read. The by-type map owns the descriptions; the name map and the ordered list only
 * borrow them. AddField and MarkRequired edit a description's field list, which locateField
 * searches to turn an address into a field name.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/BehaviourFault.h"

namespace roomie {
namespace {

struct RegistryState {
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*> byName;
    std::vector<TypeInfo*> ordered;
};

// Built on the first call, so a static initialiser elsewhere can already use it.
RegistryState& state() {
    static RegistryState s;
    return s;
}

// Names the field holding an empty reference in fault reports.
std::string locateField(const Behaviour& holder, const void* address) {
    const TypeInfo* type = TypeRegistry::FindFor(holder);
    if (!type) return {};
    for (const FieldInfo& f : type->fields)
        if (f.holdsRefs())
            if (auto suffix = f.locate(&holder, address)) return f.name + *suffix;
    return {};
}

const bool gLocatorInstalled = [] {
    BehaviourFault::SetFieldLocator(&locateField);
    return true;
}();

}  // namespace

namespace detail {

// A second field of the same name replaces the first where it stands, so names stay unique and the
// order holds.
void AddField(TypeInfo& info, FieldInfo&& f) {
    for (auto& existing : info.fields)
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    info.fields.push_back(std::move(f));
}

// The field must have been added before, or this throws.
void MarkRequired(TypeInfo& info, const char* name) {
    for (auto& f : info.fields)
        if (f.name == name && f.holdsRefs()) {
            f.required = true;
            return;
        }
    throw std::logic_error(std::string("required: '") + name + "' is not a reference field of " + info.name);
}

}  // namespace detail

TypeInfo* TypeRegistry::add(std::type_index type, const std::string& name) {
    RegistryState& s = state();
    if (s.byType.count(type)) return nullptr;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    s.byType.emplace(type, std::move(info));
    // emplace leaves a taken name with its first type; the later one is still found by type and
    // listed.
    s.byName.emplace(name, raw);
    s.ordered.push_back(raw);
    return raw;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& m = state().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& m = state().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    return {state().ordered.begin(), state().ordered.end()};
}

}  // namespace roomie
