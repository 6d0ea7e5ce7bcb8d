/*
 * Switches a behaviour on and off: refreshOn compares what the flags ask for with on_ and runs
 * Awake, OnEnable or OnDisable through Guard on a change.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace roomie {

Behaviour::~Behaviour() = default;

// owner_ is not checked, so this and name() need an attached behaviour.
Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }

void Behaviour::enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshOn();
}

void Behaviour::refreshOn() {
    if (destroyed_ || !owner_) return;
    World& world = owner_->world();
    if (owner_->activeInHierarchy() && !awoken_) {
        // Set before the hook, so that an Awake calling enabled() cannot start Awake again.
        awoken_ = true;
        world.RegisterAwake(*this);
        const Ref<Behaviour> self(this);
        BehaviourFault::Guard(this, "Awake", [this] { Awake(); });  // may destroy this behaviour or its object
        if (!self || destroyed_) return;
    }
    // Worked out after Awake, which may have changed the flags: an Awake that calls enabled(false)
    // gets no OnEnable here.
    const bool should = awoken_ && enabled_ && owner_->activeInHierarchy();
    if (should && !on_) {
        on_ = true;
        BehaviourFault::Guard(this, "OnEnable", [this] { OnEnable(); });
    } else if (!should && on_) {
        on_ = false;
        world.NotifyDisabled(*this);
        BehaviourFault::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace roomie
