/*
 * Copies an object subtree in two passes, then puts the result into the world. cloneTree creates
 * the objects and behaviours and records each original with its counterpart in a CopyMap;
 * remapReferences then rewrites the copied fields through that map. The second pass has to wait
 * for the whole tree, since a field may point to an object that is cloned later. Both
 * World::Instantiate overloads end in Make, which returns null for a null original or when the
 * copy does not survive its own waking.
 */
#include "engine/data/TemplateCopy.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

SceneObject* TemplateCopy::cloneTree(World& world, const SceneObject& src, SceneObject& parent, CopyMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(world, src.name_));
    SceneObject* c = copy.get();
    c->tag_ = src.tag_;
    c->activeSelf_ = src.activeSelf_;
    c->transform_->localPosition(src.transform_->localPosition());
    c->transform_->localRotation(src.transform_->localRotation());
    c->transform_->localScale(src.transform_->localScale());
    world.attach(std::move(copy), &parent);
    // The transform gets an entry of its own below, because a field may refer to the Transform and
    // not to its object.
    map[&src] = c;
    map[src.transform_.get()] = c->transform_.get();
    for (const auto& b : src.behaviours_) {
        if (b->destroyed_) continue;
        const TypeInfo* type = TypeRegistry::Find(typeid(*b));
        if (!type || !type->create) {
            Log::Warning("copy of '" + src.path() + "' leaves out a behaviour of an unregistered type");
            continue;
        }
        std::unique_ptr<Behaviour> nb = type->create();
        for (const FieldInfo& f : type->fields) f.copy(nb.get(), b.get());
        nb->enabled_ = b->enabled_;
        // Recorded before the move on the next line leaves nb empty.
        map[b.get()] = nb.get();
        c->AddBehaviour(std::move(nb));
    }
    for (const auto& child : src.children_) cloneTree(world, *child, *c, map);
    return c;
}

void TemplateCopy::remapReferences(SceneObject& copy, const CopyMap& map) {
    const RemapFn remap = [&](Handled* h) -> Handled* {
        auto it = map.find(h);
        // A reference that leads out of the template has no entry and stays as it is, so original
        // and copy share that target.
        return it == map.end() ? h : it->second;
    };
    std::vector<SceneObject*> all;
    copy.collect(all, true);
    for (SceneObject* o : all)
        for (auto& b : o->behaviours_)
            if (const TypeInfo* type = TypeRegistry::Find(typeid(*b)))
                for (const FieldInfo& f : type->fields) f.remap(b.get(), remap);
}

SceneObject* TemplateCopy::Make(SceneObject* original, Transform* parent, bool setWorldPose, Vector3 position,
                                Quaternion rotation) {
    if (!original) return nullptr;
    World& w = original->world();
    std::unique_ptr<SceneObject> holder(new SceneObject(w, "#copy"));
    holder->activeSelf_ = false;
    CopyMap map;
    SceneObject* copy = cloneTree(w, *original, *holder, map);
    remapReferences(*copy, map);
    // Taken out of the holder, which would otherwise still own the copy when it is destroyed at
    // the end of Make.
    std::unique_ptr<SceneObject> owned = w.detach(*copy);
    SceneObject* parentObj = parent ? &parent->object() : nullptr;
    // Under a parent the copied local pose stands. Without one, an original at local (1,0,0) below
    // an unrotated, unscaled parent at (5,0,0) gives a copy at (6,0,0).
    if (!parentObj) {
        // At the root the copy keeps the original's world pose.
        owned->transform_->localPosition(original->transform_->position());
        owned->transform_->localRotation(original->transform_->rotation());
        owned->transform_->localScale(original->transform_->lossyScale());
    }
    const Ref<SceneObject> handle(copy);
    w.attach(std::move(owned), parentObj);  // wakes the copy: its hooks may destroy it at once
    // The world pose is set after attaching, when the copy has its final parent; the handle shows
    // whether the copy still exists.
    if (setWorldPose && handle) {
        copy->transform_->position(position);
        copy->transform_->rotation(rotation);
    }
    return handle.get();
}

SceneObject* World::Instantiate(SceneObject* original, Transform* parent) {
    return TemplateCopy::Make(original, parent, false, {}, {});
}

SceneObject* World::Instantiate(SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return TemplateCopy::Make(original, parent, true, position, rotation);
}

}  // namespace roomie
