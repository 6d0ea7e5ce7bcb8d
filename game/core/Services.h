#pragma once
// The one way game code reaches another object's behaviour. Each service type T has one slot, a weak
// reference to its instance; Singleton, LocalSingleton and the classes that publish a static
// Instance all keep theirs here, so every path to a service reads the same slot.
//
// Service<T>::Of(caller) answers a checked reference to a live service. When the service is missing,
// disabled or on an inactive object it throws MissingService with the caller named: the guard round
// every hook, bound call and sequence step logs it once and the action that asked stops there, while
// the frame goes on. ComponentOf does the same for a behaviour on an object the caller holds.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/BehaviourFault.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace roomie {

class MissingService : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class Service {
public:
    // The recorded instance, whatever its state; none until one records itself or is looked up, and
    // none again once its object is destroyed.
    static inline Ref<T> slot;

    // The live service for `caller` ("'Room/Lamp' (LampSwitch)"), or MissingService.
    static Ref<T> Of(const Behaviour& caller) { return Of(BehaviourFault::Name(caller)); }
    static Ref<T> Of(std::string_view caller) {
        T* t = Find();
        if (t && t->isActiveAndEnabled()) return t;
        throw MissingService(std::string(caller) + " needs " + whyNot(t));
    }

    // The live service, or none: for the few callers whose action is meant to be skipped quietly
    // when the scene has no such service.
    static Ref<T> IfLive() {
        T* t = Find();
        return t && t->isActiveAndEnabled() ? t : nullptr;
    }

    // The recorded instance, else the first active one in the loaded scenes, which is then recorded
    // (one walk of the tree, only while nothing is recorded). May be none.
    static T* Find() {
        if (T* t = slot.get()) return t;
        slot = World::FindObjectOfType<T>(false);
        return slot.get();
    }

    // Find, and when that finds none, a new object named after the type with a T on it. Adding the
    // behaviour runs its creation step, which records it; it carries only its default values.
    static T* FindOrCreate() {
        if (T* t = Find()) return t;
        SceneObject* o = SceneObject::Create(T::ReflectName());
        o->template AddComponent<T>();
        return slot.get();
    }

    // The creation step of a one-of-a-kind service: `self` is recorded, or, when another is recorded
    // already, destroys its whole object at once. False in that case: the caller's creation work must
    // stop there.
    static bool Claim(T& self) {
        if (slot) {
            World::DestroyImmediate(&self.object());
            return false;
        }
        slot = &self;
        return true;
    }

private:
    static std::string whyNot(const T* t) {
        const std::string type = T::ReflectName();
        if (!t) return "a " + type + ", and the loaded scenes have no active one";
        if (!t->object().activeInHierarchy()) return BehaviourFault::Name(*t) + ", whose object is inactive";
        return BehaviourFault::Name(*t) + ", which is disabled";
    }
};

// The T on `object` for `caller`, or MissingService when the object is gone or carries no T.
template <class T>
Ref<T> ComponentOf(const SceneObject* object, const Behaviour& caller) {
    if (object)
        if (T* t = object->template GetComponent<T>()) return t;
    const std::string what = object ? "a " + std::string(T::ReflectName()) + " on '" + object->path() + "'"
                                    : "an object that is gone (for its " + std::string(T::ReflectName()) + ")";
    throw MissingService(BehaviourFault::Name(caller) + " needs " + what);
}

}  // namespace roomie
