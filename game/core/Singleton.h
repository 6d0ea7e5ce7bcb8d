#pragma once
// A service that exists once and survives scene loads. The first object of type T to be created
// (or the first Instance() call) becomes the service; a later one, such as the copy in a scene that
// is loaded again, destroys its whole object in its creation step. A view of Service<T>: the same
// slot, with a lookup that creates the service when none exists.
#include "engine/core/World.h"
#include "game/core/Services.h"

namespace roomie {

template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() { return Service<T>::FindOrCreate(); }

protected:
    // The creation step; a subclass that adds creation work calls this first.
    void Awake() override {
        if (Service<T>::Claim(static_cast<T&>(*this))) World::DontDestroyOnLoad(&object());
    }
};

}  // namespace roomie
