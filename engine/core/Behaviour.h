#pragma once
// Base of everything attached to a scene object: the game's behaviours and the engine's parts
// (renderers, colliders, sources...). The engine calls the hooks; see docs/lifecycle.md for order.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/BehaviourFault.h"
#include "engine/core/Handle.h"

namespace roomie {

class SceneObject;
class Transform;
class Task;
class Collider;
class Collider2D;
struct Collision;

// Identifies one running timed sequence; stopping a finished one does nothing.
struct Coroutine {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
};

class Behaviour : public Handled {
public:
    Behaviour() = default;
    ~Behaviour() override;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const { return on_; }
    bool destroyed() const { return destroyed_; }
    // True when this is a T or derives from one. Looks up the behaviour's own class (its type tag)
    // among those already answered for T: pointer compares, with a dynamic_cast only the first
    // time a class is asked about.
    template <class T>
    bool Is() const;

    template <class T>
    T* GetComponent() const;

    // The per-frame hooks, as bits: the world calls each only on the behaviours whose class
    // overrides it (a frame goes over the few that do, not over every part of every object).
    enum FrameHook : unsigned char { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllFrameHooks = 7 };
    // A new T that tells the world which per-frame hooks its class overrides.
    template <class T>
    static std::unique_ptr<T> Make();
    unsigned char frameHooks() const { return frameHooks_; }

    // Timed sequences owned by this behaviour; they end when it is disabled or destroyed. Defined in
    // engine/flow/BehaviourFlow.cpp with the scheduler that runs them.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();
    // Delayed calls of a registered method without arguments; an unknown name does nothing.
    void Invoke(const std::string& method, float delaySeconds);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

protected:
    // Hooks. Each runs on the main thread, from the engine's frame loop.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Pointer on this object's collider (the primary pointer, cast from the main camera).
    virtual void OnPointerEnter() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerUpAsButton() {}
    // Physics contacts on this object's colliders.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class SceneObject;
    friend class World;
    friend class BehaviourHooks;
    friend class BehaviourFault;
    friend class TemplateCopy;
    void refreshOn();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false;          // awoken, enabled and active in hierarchy: OnEnable has run
    bool destroyed_ = false;   // destruction scheduled or done
    int listIndex_ = -1;       // slot in the world's behaviour list
    unsigned char frameHooks_ = kAllFrameHooks;   // every one unless made by Make
    mutable const std::type_info* typeTag_ = nullptr;  // the most derived class, once asked
};

namespace detail {

// Derives from T to see its protected hooks: a pointer to a hook T does not override names
// Behaviour's own.
template <class T>
struct FrameHookProbe : T {
    template <class P>
    static constexpr bool Own(P) { return !std::is_same_v<P, void (Behaviour::*)()>; }
    static constexpr unsigned char kHooks =
        (Own(&FrameHookProbe::FixedUpdate) ? Behaviour::kFixedUpdateHook : 0) |
        (Own(&FrameHookProbe::Update) ? Behaviour::kUpdateHook : 0) |
        (Own(&FrameHookProbe::LateUpdate) ? Behaviour::kLateUpdateHook : 0);
};

}  // namespace detail

template <class T>
std::unique_ptr<T> Behaviour::Make() {
    auto b = std::make_unique<T>();
    if constexpr (!std::is_final_v<T>) b->frameHooks_ = detail::FrameHookProbe<T>::kHooks;
    return b;
}

template <class T>
bool Behaviour::Is() const {
    if constexpr (std::is_same_v<T, Behaviour>) return true;
    if (!typeTag_) typeTag_ = &typeid(*this);
    if (typeTag_ == &typeid(T)) return true;
    if constexpr (std::is_final_v<T>) return false;
    static std::vector<std::pair<const std::type_info*, bool>> answered;  // per T
    for (const auto& [tag, is] : answered)
        if (tag == typeTag_) return is;
    const bool is = dynamic_cast<const T*>(this) != nullptr;
    answered.emplace_back(typeTag_, is);
    return is;
}

// The engine's systems call behaviour hooks through here; a hook that throws is reported and the
// system goes on with the next one.
class BehaviourHooks {
public:
    static void PointerEnter(Behaviour& b) { BehaviourFault::Guard(&b, "OnPointerEnter", [&b] { b.OnPointerEnter(); }); }
    static void PointerDown(Behaviour& b) { BehaviourFault::Guard(&b, "OnPointerDown", [&b] { b.OnPointerDown(); }); }
    static void PointerDrag(Behaviour& b) { BehaviourFault::Guard(&b, "OnPointerDrag", [&b] { b.OnPointerDrag(); }); }
    static void PointerExit(Behaviour& b) { BehaviourFault::Guard(&b, "OnPointerExit", [&b] { b.OnPointerExit(); }); }
    static void PointerUp(Behaviour& b) { BehaviourFault::Guard(&b, "OnPointerUp", [&b] { b.OnPointerUp(); }); }
    static void PointerUpAsButton(Behaviour& b) {
        BehaviourFault::Guard(&b, "OnPointerUpAsButton", [&b] { b.OnPointerUpAsButton(); });
    }
    static void CollisionEnter(Behaviour& b, const Collision& c) {
        BehaviourFault::Guard(&b, "OnCollisionEnter", [&] { b.OnCollisionEnter(c); });
    }
    static void TriggerEnter(Behaviour& b, Collider& c) {
        BehaviourFault::Guard(&b, "OnTriggerEnter", [&] { b.OnTriggerEnter(c); });
    }
    static void TriggerExit(Behaviour& b, Collider& c) {
        BehaviourFault::Guard(&b, "OnTriggerExit", [&] { b.OnTriggerExit(c); });
    }
    static void TriggerEnter2D(Behaviour& b, Collider2D& c) {
        BehaviourFault::Guard(&b, "OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(c); });
    }
    static void TriggerExit2D(Behaviour& b, Collider2D& c) {
        BehaviourFault::Guard(&b, "OnTriggerExit2D", [&] { b.OnTriggerExit2D(c); });
    }
};

}  // namespace roomie

#include "engine/core/SceneObject.h"

namespace roomie {
template <class T>
T* Behaviour::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace roomie
