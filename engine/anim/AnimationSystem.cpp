/*
 * Keeps handles to the joined players and ticks them with the world's frame time. Add ignores a
 * player already listed, so none is ticked twice in a frame.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

// Also sweeps out handles whose object is gone.
template <class T>
void dropFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.get() == &item || !r; });
}

// Indexing with the size read again each round stays valid if a Tick adds a player and the vector
// reallocates. Dead handles are skipped in the loop and erased after it, so ticking does not shift
// entries.
template <class T>
void tick(std::vector<Ref<T>>& list, float seconds) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* p = list[i].get(); p && p->isActiveAndEnabled()) p->Tick(seconds);
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void AnimationSystem::Add(Animator& a) { addOnce(animators_, a); }
void AnimationSystem::Remove(Animator& a) { dropFrom(animators_, a); }
void AnimationSystem::Add(LegacyAnimation& a) { addOnce(legacy_, a); }
void AnimationSystem::Remove(LegacyAnimation& a) { dropFrom(legacy_, a); }

void AnimationSystem::OnAfterUpdate() {
    const float seconds = World::Current().time().deltaTime;
    tick(animators_, seconds);
    tick(legacy_, seconds);  // after the animators: a mouth clip wins over a body clip
}

}  // namespace roomie
