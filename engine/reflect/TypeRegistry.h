#pragma once
// Every reflected type by C++ type and by name. Behaviour types are registered once at start-up
// (the engine's parts by the engine, the game's by the app); plain records register on first use.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/Reflector.h"

namespace roomie {

class TypeRegistry {
public:
    template <class T>
    static const TypeInfo& Register() {
        return Register<T>(T::ReflectName());
    }
    template <class T>
    static const TypeInfo& Register(const std::string& name);
    // The type's description, registering it under its own name on first use.
    template <class T>
    static const TypeInfo& Of() {
        if (const TypeInfo* t = Find(std::type_index(typeid(T)))) return *t;
        return Register<T>();
    }

    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* Find(const std::string& name);
    // The registered type of this behaviour, or null for an unregistered one.
    static const TypeInfo* FindFor(const Behaviour& behaviour) { return Find(std::type_index(typeid(behaviour))); }
    static std::vector<const TypeInfo*> All();

private:
    // A fresh slot for the type, or null when it is registered already.
    static TypeInfo* add(std::type_index type, const std::string& name);
};

template <class T>
const TypeInfo& TypeRegistry::Register(const std::string& name) {
    TypeInfo* info = add(std::type_index(typeid(T)), name);
    if (!info) return *Find(std::type_index(typeid(T)));
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info->isBehaviour = true;
        info->isInstance = [](const Behaviour* b) { return dynamic_cast<const T*>(b) != nullptr; };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->create = [] { return std::unique_ptr<Behaviour>(Behaviour::Make<T>()); };
    }
    if constexpr (detail::Reflected<T>) {
        Reflector<T> r(*info);
        T::Reflect(r);
    }
    return *info;
}

}  // namespace roomie

#include "engine/reflect/FieldCodecImpl.h"
