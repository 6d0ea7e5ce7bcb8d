#include "engine/core/Behaviour.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }

const TypeInfo* Behaviour::typeInfo() const { return TypeRegistry::Find(typeid(*this)); }

void Behaviour::enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshOn();
}

void Behaviour::refreshOn() {
    if (destroyed_ || !owner_) return;
    World& world = owner_->world();
    if (owner_->activeInHierarchy() && !awoken_) {
        awoken_ = true;
        world.RegisterAwake(*this);
        const Ref<Behaviour> self(this);
        Awake();  // may destroy this behaviour or its whole object at once
        if (!self || destroyed_) return;
    }
    const bool should = awoken_ && enabled_ && owner_->activeInHierarchy();
    if (should && !on_) {
        on_ = true;
        OnEnable();
    } else if (!should && on_) {
        on_ = false;
        world.NotifyDisabled(*this);
        OnDisable();
    }
}

}  // namespace roomie

#include "engine/flow/FlowSystem.h"

namespace roomie {
namespace {
FlowSystem& flow(const Behaviour& b) { return *b.object().world().GetSystem<FlowSystem>(); }
}  // namespace

Coroutine Behaviour::StartCoroutine(Task task) {
    // An inactive object starts nothing: deactivating ends its sequences anyway.
    if (destroyed_ || !owner_->activeInHierarchy()) return {};
    return flow(*this).Start(*this, std::move(task));
}
void Behaviour::StopCoroutine(Coroutine c) { flow(*this).Stop(c); }
void Behaviour::StopAllCoroutines() { flow(*this).StopAll(*this); }
void Behaviour::Invoke(const std::string& method, float delay) { flow(*this).Invoke(*this, method, delay); }
void Behaviour::CancelInvoke(const std::string& method) { flow(*this).CancelInvoke(*this, method); }
void Behaviour::CancelInvoke() { flow(*this).CancelInvokes(*this); }
bool Behaviour::IsInvoking(const std::string& method) const { return flow(*this).IsInvoking(*this, method); }

}  // namespace roomie
