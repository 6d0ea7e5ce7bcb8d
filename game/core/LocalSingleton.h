#pragma once
// A service that exists once per scene: it ends with its scene, and the next scene's object takes
// its place (a destroyed instance reads as none, so the new one registers itself). A view of
// Service<T>: the same slot, with a lookup that creates the service when none exists.
#include "engine/core/World.h"
#include "game/core/Services.h"

namespace roomie {

template <class T>
class LocalSingleton : public Behaviour {
public:
    static T* Instance() { return Service<T>::FindOrCreate(); }

protected:
    // The creation step; a subclass that adds creation work calls this first.
    void Awake() override { Service<T>::Claim(static_cast<T&>(*this)); }
};

}  // namespace roomie
