/*
 * Walks scene object trees and copies behaviours by reflection. Searcher gathers a tree in
 * depth-first order, allChildren drops the root from that list, and ChildObjectWitName searches
 * the result by name. AddComponent creates a behaviour through the type registry, then hands it to
 * GetCopyOf to fill in the fields.
 */
#include "game/core/ExtensionMethods.h"

#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

SceneObject* ExtensionMethods::ChildObjectWitName(SceneObject& root, const std::string& childName) {
    for (SceneObject* o : allChildren(root))
        if (o->name() == childName) return o;
    return nullptr;
}

std::vector<SceneObject*> ExtensionMethods::allChildren(SceneObject& root) {
    std::vector<SceneObject*> list;
    Searcher(list, root);
    // Searcher pushes its starting object first, so the list is never empty here and its front is
    // the root.
    list.erase(list.begin());  // the root itself
    return list;
}

void ExtensionMethods::Searcher(std::vector<SceneObject*>& list, SceneObject& object) {
    list.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i) Searcher(list, *object.child(i));
}

Behaviour* ExtensionMethods::GetCopyOf(Behaviour& destination, const Behaviour& source) {
    // typeid on the references compares run-time types exactly, so a derived and a base behaviour
    // do not match.
    if (typeid(destination) != typeid(source)) return nullptr;
    const TypeInfo* type = TypeRegistry::FindFor(destination);
    if (!type) return nullptr;
    for (const FieldInfo& f : type->fields) f.copy(&destination, &source);
    return &destination;
}

Behaviour* ExtensionMethods::AddComponent(SceneObject& object, const Behaviour& source) {
    const TypeInfo* type = TypeRegistry::FindFor(source);
    // A registered type may still have no factory, and then nothing is added.
    if (!type || !type->create) return nullptr;
    Behaviour* added = object.AddBehaviour(type->create());
    return added ? GetCopyOf(*added, source) : nullptr;
}


}  // namespace roomie
