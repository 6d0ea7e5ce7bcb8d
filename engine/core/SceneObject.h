#pragma once
// A node of the scene tree. Parents own their children; the world owns the roots. Behaviours are
// owned by their object. Lifecycle order (see docs/lifecycle.md): activation walks parent first,
// deactivation and destruction walk children first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace roomie {

class Behaviour;
class World;

class SceneObject : public Handled {
public:
    // Creates an active object in the current world, at the root or under parent (local pose zero).
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void tag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    int siblingIndex() const;
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    bool IsDescendantOf(const SceneObject* ancestor) const;
    // Whether `a` comes before `b` in hierarchy order (each object before its children, siblings in
    // order). Allocates nothing.
    static bool HierarchyBefore(const SceneObject& a, const SceneObject& b);
    // The object's place in a walk of its world's tree (each object before its children, siblings in
    // order), numbered again only after the tree changed: ordering by it is HierarchyBefore at the
    // cost of a comparison. Objects outside the world's roots (templates, a scene being staged) keep
    // whatever number they had.
    std::uint32_t hierarchyIndex() const;
    // Whether behaviour `a` comes before `b` on the object they share.
    static bool BehaviourBefore(const Behaviour& a, const Behaviour& b);

    // Adds a behaviour; on an active object its creation step (and OnEnable) runs at once.
    Behaviour* AddBehaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T>
    T* AddComponent();

    int behaviourCount() const { return static_cast<int>(behaviours_.size()); }
    Behaviour* behaviour(int index) const { return behaviours_[index].get(); }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // First T on this object or a descendant, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The path by names from the root, with [k] where a name repeats among siblings.
    std::string path() const;
    World& world() const { return *world_; }
    bool keepOnLoad() const { return keepOnLoad_; }
    bool destroying() const { return destroying_; }
    // Counts every attachment of an object to a parent or the root, in any world: systems that
    // cache who is below whom look again only when it moved.
    static std::uint64_t treeVersion() { return treeVersion_; }

private:
    friend class World;
    friend class Behaviour;
    friend class TemplateCopy;
    SceneObject(World& world, std::string name);
    // Sets the parent link, in the object and in its transform.
    void linkParent(SceneObject* parent);
    void propagateActive();
    void collect(std::vector<SceneObject*>& out, bool includeInactive) const;
    void number(std::uint32_t& next) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepOnLoad_ = false;
    bool isRoot_ = false;  // one of the world's roots (not a staging or template holder)
    bool destroying_ = false;
    mutable std::uint32_t hierarchyIndex_ = 0;
    std::unique_ptr<Transform> transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    static inline std::uint64_t treeVersion_ = 0;
};

}  // namespace roomie

#include "engine/core/Behaviour.h"

namespace roomie {

namespace detail {
// The behaviour as a T, or null: by type tag for behaviour classes, by dynamic_cast for interfaces.
template <class T>
T* ComponentAs(Behaviour* b) {
    if (b->destroyed()) return nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) return b->Is<T>() ? static_cast<T*>(b) : nullptr;
    else return dynamic_cast<T*>(b);
}
}  // namespace detail

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddBehaviour(Behaviour::Make<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& b : behaviours_)
        if (T* t = detail::ComponentAs<T>(b.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
        if (T* t = detail::ComponentAs<T>(b.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<SceneObject*> all;
    collect(all, includeInactive);
    for (SceneObject* o : all)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<SceneObject*> all;
    collect(all, includeInactive);
    std::vector<T*> out;
    for (SceneObject* o : all)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace roomie
