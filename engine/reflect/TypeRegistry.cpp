/*
 * Keeps the table of reflected types and, through a hook set during static initialisation, lets
 * fault reports name the field that holds an empty reference.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/BehaviourFault.h"

namespace roomie {
namespace {

struct RegistryState {
    // The only owner; the other two containers borrow. Each TypeInfo sits on the heap, so its
    // address stays put as the map grows.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*> byName;
    std::vector<TypeInfo*> ordered;
};

RegistryState& state() {
    // Built on first use, so registration from another static initialiser does not depend on
    // initialisation order.
    static RegistryState s;
    return s;
}

// Names the field holding an empty reference in fault reports.
std::string locateField(const Behaviour& holder, const void* address) {
    const TypeInfo* type = TypeRegistry::FindFor(holder);
    if (!type) return {};
    for (const FieldInfo& f : type->fields)
        if (f.locate)
            if (auto suffix = f.locate(&holder, address)) return f.name + *suffix;
    return {};
}

const bool gLocatorInstalled = [] {
    BehaviourFault::SetFieldLocator(&locateField);
    return true;
}();

}  // namespace

TypeInfo* TypeRegistry::add(std::type_index type, const std::string& name) {
    RegistryState& s = state();
    if (s.byType.count(type)) return nullptr;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    s.byType.emplace(type, std::move(info));
    // emplace keeps an existing entry: if two types share a name, lookup by name finds the first,
    // while lookup by type finds both.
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
