/*
 * Reads references, assets and records, and walks into assets and records. A reference goes from
 * JSON through the resolver to a scene object, and pickPart then chooses the part of it that the
 * field's type asks for. Records and reflected assets take their field list from the TypeRegistry
 * and hand each field a pointer to the whole object, so one loop serves every type. FieldCodec.h
 * only declares these members, so code that instantiates them needs the definitions here.
 */
#pragma once
// The parts of the codecs that need the registry and the scene tree.
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {
namespace detail {

// A string "path:Type" or an object {"path", "type"} may name the behaviour's type.
inline std::string refTypeName(const Json& j) {
    // An object's "type" counts only if it is a string; otherwise the result is empty, which
    // callers take as no type named.
    if (j.is_object() && j.contains("type") && j["type"].is_string()) return j["type"].get<std::string>();
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        // Splits at the last colon: "Room/Controller:MainController" gives MainController, and
        // text without a colon gives no type.
        const auto colon = s.rfind(':');
        if (colon != std::string::npos) return s.substr(colon + 1);
    }
    return {};
}

// Finds in o what a Ref<T> may hold. For SceneObject and Transform the answer is fixed by T and
// typeName is ignored.
template <class T>
T* pickPart(SceneObject& o, const std::string& typeName) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &o;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &o.transform();
    } else {
        // These two names say nothing about which behaviour is meant, so the search goes by T
        // alone.
        if (typeName.empty() || typeName == "SceneObject" || typeName == "Transform") return o.GetComponent<T>();
        const TypeInfo* wanted = TypeRegistry::Find(typeName);
        if (!wanted || !wanted->isInstance) return nullptr;
        for (int i = 0; i < o.behaviourCount(); ++i) {
            Behaviour* b = o.behaviour(i);
            // Both tests are needed: isInstance checks the type named in the data, and the cast
            // checks that the field can hold it. A behaviour that passes only the first is skipped
            // and the search goes on.
            if (!b->destroyed() && wanted->isInstance(b))
                if (T* t = dynamic_cast<T*>(b)) return t;
        }
        return nullptr;
    }
}

}  // namespace detail

template <class T>
void FieldCodec<Ref<T>>::FromJson(const Json& j, Ref<T>& v, const RefResolver& r) {
    // null is a valid value that clears the reference, unlike a path that cannot be resolved,
    // which is an error.
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    std::string error;
    SceneObject* o = r.ResolveObject(j, error);
    if (!o) throw ReflectError(error);
    const std::string typeName = detail::refTypeName(j);
    T* part = detail::pickPart<T>(*o, typeName);
    // The message names the type from the data, or the field's own type if none was given, and
    // adds "(no such type)" when the registry does not know the name, which tells a misspelt type
    // from a missing behaviour.
    if (!part)
        throw ReflectError("'" + o->path() + "' has no " + (typeName.empty() ? DisplayTypeName(typeid(T)) : typeName) +
                           (typeName.empty() || TypeRegistry::Find(typeName) ? "" : " (no such type)"));
    v = part;
}

template <class T>
void FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>>::FromJson(
    const Json& j, std::shared_ptr<T>& v, const RefResolver& r) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (j.is_string()) {
        std::string error;
        // Loaded into a local first, so a failed load throws and v keeps the asset it had.
        auto loaded = Assets::Load<T>(j.get<std::string>(), error);
        if (!loaded) throw ReflectError(error);
        v = std::move(loaded);
        return;
    }
    // Settled at compile time, because make_shared<T>() below must compile. For other assets an
    // object falls through to the error at the end.
    if constexpr (detail::Reflected<T> && std::is_default_constructible_v<T>) {
        if (j.is_object()) {
            // An asset written in place: its fields, like a record's.
            auto made = std::make_shared<T>();
            // Starts from a new T, so fields left out have T's defaults, whereas a record keeps
            // its present values. An unknown key is an error, which catches misspelt names.
            const TypeInfo& type = TypeRegistry::Of<T>();
            for (auto it = j.begin(); it != j.end(); ++it) {
                const FieldInfo* f = type.FindField(it.key());
                if (!f) throw ReflectError("unknown field '" + it.key() + "' of " + type.name);
                try {
                    f->set(made.get(), it.value(), r);
                } catch (const ReflectError& e) {
                    throw ReflectError(it.key() + ": " + e.what());
                }
            }
            v = std::move(made);
            return;
        }
    }
    throw ReflectError("expected the path of an asset, got " + JsonValue::Quoted(j));
}

template <class T>
ValueNode FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Node(std::shared_ptr<T>& v) {
    ValueNode n = detail::LeafNode(v);
    if constexpr (detail::Reflected<T>) {
        // Assets without Reflect keep the leaf's child, which refuses every segment.
        n.child = [&v](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
            if (!v) {
                error = "the asset is empty, so it has no '" + seg + "'";
                return std::nullopt;
            }
            const TypeInfo& type = TypeRegistry::Of<T>();
            const FieldInfo* f = type.FindField(seg);
            if (!f) {
                error = type.name + " has no field '" + seg + "'";
                return std::nullopt;
            }
            // The node points into the asset itself, so a value set through it is seen by every
            // holder of the same pointer.
            return f->node(v.get());
        };
    }
    return n;
}

template <class T>
    requires(detail::Reflected<T> && !std::is_base_of_v<Handled, T> && !std::is_base_of_v<Asset, T>)
Json FieldCodec<T>::ToJson(const T& v) {
    Json o = Json::object();
    // Writes every registered field, including those that still have their default value.
    for (const FieldInfo& f : TypeRegistry::Of<T>().fields) o[f.name] = f.get(&v);
    return o;
}

template <class T>
    requires(detail::Reflected<T> && !std::is_base_of_v<Handled, T> && !std::is_base_of_v<Asset, T>)
void FieldCodec<T>::FromJson(const Json& j, T& v, const RefResolver& r) {
    const TypeInfo& type = TypeRegistry::Of<T>();
    if (!j.is_object()) throw ReflectError("expected an object of " + type.name + "'s fields, got " + JsonValue::Quoted(j));
    // Works on a copy of the present value, so fields the object leaves out stay as they are. With
    // x = 1 and y = 2, reading {"y": 5} gives 1 and 5. An error in any field drops the copy and
    // leaves v unchanged.
    T fresh = v;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* f = type.FindField(it.key());
        if (!f) throw ReflectError("unknown field '" + it.key() + "' of " + type.name);
        try {
            f->set(&fresh, it.value(), r);
        } catch (const ReflectError& e) {
            throw ReflectError(it.key() + ": " + e.what());
        }
    }
    v = std::move(fresh);
}

template <class T>
    requires(detail::Reflected<T> && !std::is_base_of_v<Handled, T> && !std::is_base_of_v<Asset, T>)
void FieldCodec<T>::Remap(T& v, const RemapFn& fn) {
    // Goes through all registered fields, so a reference held in a field that is not registered is
    // not remapped.
    for (const FieldInfo& f : TypeRegistry::Of<T>().fields) f.remap(&v, fn);
}

template <class T>
    requires(detail::Reflected<T> && !std::is_base_of_v<Handled, T> && !std::is_base_of_v<Asset, T>)
ValueNode FieldCodec<T>::Node(T& v) {
    ValueNode n = detail::LeafNode(v);
    // Each segment names one field, whose own node handles the next. The record must stay alive
    // and in place while the node is used.
    n.child = [&v](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        const TypeInfo& type = TypeRegistry::Of<T>();
        const FieldInfo* f = type.FindField(seg);
        if (!f) {
            error = type.name + " has no field '" + seg + "'";
            return std::nullopt;
        }
        return f->node(&v);
    };
    return n;
}

}  // namespace roomie
