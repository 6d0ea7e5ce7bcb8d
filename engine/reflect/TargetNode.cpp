// Walking from an object or behaviour into its fields, for the console and for dotted paths.
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {
namespace {

// A node without a setter whose child step always fails, so a path ends here: position.x stops
// with "'x' is not a part of this value". Callers put their own set or child on the returned node
// where they need one.
ValueNode readOnly(std::function<Json()> get) {
    ValueNode n;
    n.get = std::move(get);
    n.child = [](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        error = "'" + seg + "' is not a part of this value";
        return std::nullopt;
    };
    return n;
}

template <class V>
ValueNode readWrite(std::function<V()> get, std::function<void(V)> set) {
    ValueNode n = readOnly([get] { return FieldCodec<V>::ToJson(get()); });
    n.set = [set](const Json& j, const RefResolver& r) {
        // Decoded into a local first: if FromJson throws, set is never called and the old value
        // stays.
        V v{};
        FieldCodec<V>::FromJson(j, v, r);
        set(v);
    };
    return n;
}

// Children in index order, the same indices a children.N path takes; no children gives an empty
// array.
Json childrenJson(SceneObject& o) {
    Json a = Json::array();
    for (int i = 0; i < o.childCount(); ++i) a.push_back(RefToJson(o.child(i), nullptr));
    return a;
}

// Built-in parts of an object by name. An unknown name gives nullopt and leaves the error message
// to the caller.
std::optional<ValueNode> objectField(SceneObject& o, const std::string& seg) {
    const Ref<SceneObject> ref(&o);
    // A node can outlive the object, so the lambdas hold a Ref instead of o; each read or write
    // checks it again and throws once the object is gone.
    auto obj = [ref]() -> SceneObject& {
        if (!ref) throw ReflectError("the object was destroyed");
        return *ref.get();
    };
    if (seg == "name")
        return readWrite<std::string>([obj] { return obj().name(); }, [obj](std::string v) { obj().name(v); });
    if (seg == "tag")
        return readWrite<std::string>([obj] { return obj().tag(); }, [obj](std::string v) { obj().tag(v); });
    if (seg == "activeSelf")
        return readWrite<bool>([obj] { return obj().activeSelf(); }, [obj](bool v) { obj().SetActive(v); });
    if (seg == "activeInHierarchy") return readOnly([obj] { return Json(obj().activeInHierarchy()); });
    if (seg == "position")
        return readWrite<Vector3>([obj] { return obj().transform().position(); },
                                  [obj](Vector3 v) { obj().transform().position(v); });
    if (seg == "localPosition")
        return readWrite<Vector3>([obj] { return obj().transform().localPosition(); },
                                  [obj](Vector3 v) { obj().transform().localPosition(v); });
    if (seg == "rotation")
        return readWrite<Vector3>([obj] { return obj().transform().eulerAngles(); },
                                  [obj](Vector3 v) { obj().transform().eulerAngles(v); });
    if (seg == "localRotation")
        return readWrite<Vector3>([obj] { return obj().transform().localEulerAngles(); },
                                  [obj](Vector3 v) { obj().transform().localEulerAngles(v); });
    if (seg == "localScale")
        return readWrite<Vector3>([obj] { return obj().transform().localScale(); },
                                  [obj](Vector3 v) { obj().transform().localScale(v); });
    if (seg == "lossyScale") return readOnly([obj] { return FieldCodec<Vector3>::ToJson(obj().transform().lossyScale()); });
    if (seg == "path") return readOnly([obj] { return Json(obj().path()); });
    if (seg == "children") {
        ValueNode n = readOnly([obj] { return childrenJson(obj()); });
        // Replaces the refusing child step from readOnly, so children.0.name continues into the
        // first child.
        n.child = [ref](const std::string& s, std::string& error) -> std::optional<ValueNode> {
            SceneObject* o2 = ref.get();
            char* end = nullptr;
            const long idx = std::strtol(s.c_str(), &end, 10);
            // The whole segment must be a number: "2x" leaves end at 'x'. An empty segment leaves
            // nothing over either, hence its own test.
            if (!o2 || *end || s.empty() || idx < 0 || idx >= o2->childCount()) {
                error = "no child '" + s + "'";
                return std::nullopt;
            }
            return NodeForTarget(o2->child(static_cast<int>(idx)));
        };
        return n;
    }
    return std::nullopt;
}

// Picks the first live behaviour, in the object's order, that is of the named type or derived from
// it, so a base type's name can select a derived behaviour.
std::optional<ValueNode> behaviourOfType(SceneObject& o, const std::string& typeName, std::string& error) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (type && type->isInstance)
        for (int i = 0; i < o.behaviourCount(); ++i)
            if (!o.behaviour(i)->destroyed() && type->isInstance(o.behaviour(i))) return NodeForTarget(o.behaviour(i));
    if (typeName == "Transform") return NodeForTarget(&o.transform());
    error = "'" + o.path() + "' has no " + typeName + (type ? "" : " (no such type)");
    return std::nullopt;
}

// Tries enabled, then registered fields, then properties, so a registered member called enabled is
// not reached here. An empty result lets NodeForTarget go on to the object's fields.
std::optional<ValueNode> behaviourField(Behaviour& b, const std::string& seg) {
    const Ref<Behaviour> ref(&b);
    // Once the behaviour is destroyed this reads false and ignores writes, whereas the properties
    // below throw.
    if (seg == "enabled")
        return readWrite<bool>([ref] { return ref ? ref->enabled() : false; }, [ref](bool v) {
            if (ref) ref->enabled(v);
        });
    const TypeInfo* type = TypeRegistry::FindFor(b);
    if (!type) return std::nullopt;
    if (const FieldInfo* f = type->FindField(seg)) return f->node(&b);
    if (const PropertyInfo* p = type->FindProperty(seg)) {
        ValueNode n = readOnly([ref, p] {
            if (!ref) throw ReflectError("the behaviour was destroyed");
            return p->get(ref.get());
        });
        // Without a setter, set stays empty, which marks the node as read-only.
        if (p->writable())
            n.set = [ref, p](const Json& j, const RefResolver& r) {
                if (!ref) throw ReflectError("the behaviour was destroyed");
                p->set(ref.get(), j, r);
            };
        return n;
    }
    return std::nullopt;
}

}  // namespace

// A behaviour or Transform also stands for its owning object: from a behaviour, the segment name
// reaches the object's name unless the behaviour has a member so called.
ValueNode NodeForTarget(Handled* target) {
    ValueNode n;
    n.get = [target] { return RefToJson(target, nullptr); };
    SceneObject* obj = nullptr;
    Behaviour* beh = dynamic_cast<Behaviour*>(target);
    if (beh)
        obj = &beh->object();
    else if (auto* t = dynamic_cast<Transform*>(target))
        obj = &t->object();
    else
        obj = dynamic_cast<SceneObject*>(target);
    // behRef stays empty for an object or Transform, and the child step then skips the behaviour
    // lookup.
    const Ref<SceneObject> objRef(obj);
    const Ref<Behaviour> behRef(beh);
    n.child = [objRef, behRef](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        SceneObject* o = objRef.get();
        if (!o) {
            error = "the target was destroyed";
            return std::nullopt;
        }
        // ":Hand" selects a behaviour by type on the owning object, whichever kind of target the
        // walk came from.
        if (!seg.empty() && seg[0] == ':') return behaviourOfType(*o, seg.substr(1), error);
        // A behaviour's own field wins where a name is taken by the object too.
        if (Behaviour* b = behRef.get())
            if (auto f = behaviourField(*b, seg)) return f;
        if (auto f = objectField(*o, seg)) return f;
        const std::string owner = behRef ? DisplayTypeName(typeid(*behRef.get())) : std::string("the object");
        error = owner + " has no field '" + seg + "'";
        return std::nullopt;
    };
    return n;
}

}  // namespace roomie
