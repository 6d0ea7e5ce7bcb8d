/*
 * Maintains the scene tree: parent links, effective activity, hierarchy order and paths. An
 * object's own active flag combines with its parent's state in propagateActive, which turns
 * behaviours on or off down the subtree. Attaching and detaching go through the world, which also
 * triggers the renumbering that hierarchyIndex relies on. Hooks may change the tree while it is
 * being walked, so those walks hold weak references.
 */
#include "engine/core/SceneObject.h"

#include <unordered_map>

#include "engine/core/World.h"

namespace roomie {

// A new object is neither a root nor active in the hierarchy, so behaviours added before it is
// attached are not switched on yet.
SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

// Changes the upward links only; the parent's list of children is not touched here.
void SceneObject::linkParent(SceneObject* parent) {
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_.get() : nullptr;
}

SceneObject::~SceneObject() {
    // Children go first so their handles die before their parent's.
    children_.clear();
    // Cleared by hand because the implicit member order would destroy the behaviours before the
    // children.
    behaviours_.clear();
}

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
    return World::Current().CreateObject(name, parent);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Reached for a parentless object that is not among the world's roots.
    return -1;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the flag changes, as the effective state stays false.
    propagateActive();
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// Lifts the deeper object to the other's depth, then climbs both until they share a parent. For
// Room/Lamp/Bulb against Room/Door, Bulb is lifted to Lamp, and the sibling indices of Lamp and
// Door decide.
bool SceneObject::HierarchyBefore(const SceneObject& a, const SceneObject& b) {
    auto depth = [](const SceneObject* o) {
        int d = 0;
        for (; o->parent_; o = o->parent_) ++d;
        return d;
    };
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    int dx = depth(x), dy = depth(y);
    for (; dx > dy; --dx) x = x->parent_;
    for (; dy > dx; --dy) y = y->parent_;
    if (x == y) return x == &a && &a != &b;  // one holds the other: the holder comes first
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    return x->siblingIndex() < y->siblingIndex();
}

std::uint32_t SceneObject::hierarchyIndex() const {
    world_->numberHierarchy();
    return hierarchyIndex_;
}

// The shared counter gives preorder numbers: starting at 0, a root with children A (holding A1)
// and B gets 0, then A 1, A1 2 and B 3.
void SceneObject::number(std::uint32_t& next) const {
    hierarchyIndex_ = next++;
    for (const auto& c : children_) c->number(next);
}

bool SceneObject::BehaviourBefore(const Behaviour& a, const Behaviour& b) {
    for (const auto& x : a.object().behaviours_) {
        // Testing b first makes an item compared with itself false, as std::sort requires.
        if (x.get() == &b) return false;
        if (x.get() == &a) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Moving an object under itself or its own descendant would make a cycle, so the call does
    // nothing.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
    // The world pose is read before the move, while the old parent chain still applies.
    const Vector3 pos = transform_->position();
    const Quaternion rot = transform_->rotation();
    const Vector3 scale = transform_->lossyScale();
    world_->attach(world_->detach(*this), parent);
    if (worldPositionStays) {
        transform_->position(pos);
        transform_->rotation(rot);
        const Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3(1);
        // World scale 3 under a parent scaled 2 needs local scale 1.5. An axis where the parent's
        // scale is 0 takes the world scale undivided.
        transform_->localScale(Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
}

void SceneObject::propagateActive() {
    const bool should = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : isRoot_);
    // An unchanged state ends the walk here, so a child that is itself inactive shields its
    // subtree from the parent's changes.
    if (should == activeInHierarchy_) return;
    // Set before the children are visited, because they read it from their parent.
    activeInHierarchy_ = should;
    // Hooks may add, destroy or move parts, which would invalidate iterators into the real lists.
    // Dead entries read as null, and children that moved elsewhere are skipped.
    std::vector<Ref<Behaviour>> parts;
    parts.reserve(behaviours_.size());
    for (auto& b : behaviours_) parts.emplace_back(b.get());
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    if (should) {  // parent first
        for (auto& b : parts)
            if (b) b->refreshOn();
        for (auto& c : kids)
            if (c && c->parent_ == this) c->propagateActive();
    } else {  // children first
        for (auto& c : kids)
            if (c && c->parent_ == this) c->propagateActive();
        for (auto& b : parts)
            if (b) b->refreshOn();
    }
}

Behaviour* SceneObject::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->owner_ = this;
    // Taken before refreshOn, after which the raw pointer may dangle.
    const Ref<Behaviour> handle(raw);
    behaviours_.push_back(std::move(behaviour));
    if (activeInHierarchy_) raw->refreshOn();
    return handle.get();  // null if its creation step destroyed it
}

void SceneObject::collect(std::vector<SceneObject*>& out, bool includeInactive) const {
    // Only the object's own flag is tested, so a search started below an inactive parent still
    // finds objects.
    if (!includeInactive && !activeSelf_) return;
    out.push_back(const_cast<SceneObject*>(this));
    for (const auto& c : children_) c->collect(out, includeInactive);
}

// Among siblings Lamp, Door, Lamp the last is "Lamp[1]" and Door stays plain, matching what
// ObjectPath parses.
std::string SceneObject::path() const {
    const auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    int sameName = 0, myIndex = 0;
    for (const auto& s : siblings) {
        if (s->name_ != name_) continue;
        if (s.get() == this) myIndex = sameName;
        ++sameName;
    }
    std::string segment = name_;
    if (sameName > 1) segment += "[" + std::to_string(myIndex) + "]";
    return parent_ ? parent_->path() + "/" + segment : segment;
}

}  // namespace roomie
