#pragma once
// A running tween, as game code holds it: set its curve, delay, completion and link while it runs,
// kill it, ask whether it still runs. A default handle, or one whose tween has ended, does nothing.
//
//   Tween::Move(transform(), target, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
#include <functional>

#include "engine/core/Handle.h"
#include "engine/flow/TweenEase.h"

namespace roomie {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(unsigned long long id) : id_(id) {}

    TweenHandle& SetEase(Ease ease);
    // Waits this many scaled seconds before starting; the start value is read again when it starts.
    TweenHandle& SetDelay(float seconds);
    // Runs in the frame the tween ends, after the value is set to its exact end value. A tween that
    // is killed, or dies with its target, never runs it.
    TweenHandle& OnComplete(std::function<void()> fn);
    // The tween also dies with this (e.g. the behaviour whose completion would run).
    TweenHandle& SetLink(Ref<Handled> link);
    // Stops it; with `complete` it first jumps to its end value and runs its completion.
    void Kill(bool complete = false);
    bool IsActive() const;
    unsigned long long id() const { return id_; }

private:
    unsigned long long id_ = 0;
};

}  // namespace roomie
