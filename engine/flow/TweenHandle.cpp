/*
 * Passes calls on a handle to the tween system of the current world, giving only the stored id, so
 * a handle owns nothing and may outlive its tween.
 */
#include "engine/flow/TweenHandle.h"

#include "engine/core/World.h"
#include "engine/flow/TweenSystem.h"

namespace roomie {
namespace {

// Looked up anew on each call; null without a current world, which turns the setters and Kill into
// no-ops and makes IsActive false.
TweenSystem* tweens() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<TweenSystem>() : nullptr;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenSystem* s = tweens()) s->SetEase(id_, ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenSystem* s = tweens()) s->SetDelay(id_, seconds);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (TweenSystem* s = tweens()) s->OnComplete(id_, std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::SetLink(Ref<Handled> link) {
    if (TweenSystem* s = tweens()) s->SetLink(id_, link.id());
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenSystem* s = tweens()) s->Kill(id_, complete);
}

bool TweenHandle::IsActive() const {
    const TweenSystem* s = tweens();
    return s && s->IsActive(id_);
}

}  // namespace roomie
