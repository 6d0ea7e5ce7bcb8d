// Behaviour's timed sequences and delayed calls: declared with the behaviour in the core, defined
// here beside the scheduler so that the core needs nothing from flow.
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/flow/FlowSystem.h"

namespace roomie {
namespace {

FlowSystem& flow(const Behaviour& b) {
    FlowSystem* f = b.object().world().GetSystem<FlowSystem>();
    if (!f) throw std::logic_error("this world runs no timed sequences (no FlowSystem)");
    return *f;
}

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
