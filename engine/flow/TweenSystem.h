#pragma once
// Runs tweens after the timed sequences and delayed calls of each frame, on scaled time. A tween
// lives as long as its target (and its optional link): when either is destroyed it dies silently,
// without its completion. Tweens run in the order they were made, so a newer tween on the same
// value writes after an older one; neither stops the other.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/flow/TweenEase.h"

namespace roomie {

class TweenSystem : public EngineSystem {
public:
    // What a tween does with its value; the system decides when.
    struct Body {
        std::function<void()> begin;               // reads the start value: when made, and after a delay
        std::function<void(float eased)> apply;    // writes the value at eased progress
        std::function<void()> finish;              // writes the exact end value
    };

    // A tween of `seconds` on `target` (may be null: then nothing but its end stops it).
    unsigned long long Add(HandleId target, float seconds, Body body);

    bool IsActive(unsigned long long id) const;
    void SetEase(unsigned long long id, Ease ease);
    void SetDelay(unsigned long long id, float seconds);
    void SetLink(unsigned long long id, HandleId link);
    void OnComplete(unsigned long long id, std::function<void()> fn);
    // Stops it; with `complete` it first jumps to its end value and runs its completion.
    void Kill(unsigned long long id, bool complete);
    // Stops every tween of that target; returns how many.
    int KillTweensOf(HandleId target, bool complete);
    int ActiveCount() const;

    void OnAfterUpdate() override;
    void OnBehaviourDestroyed(Behaviour& b) override;
    void OnObjectDestroyed(SceneObject& o) override;

private:
    struct Entry {
        unsigned long long id = 0;
        HandleId target;
        HandleId link;
        double createdAt = 0;  // scaled seconds
        float delay = 0;       // seconds
        float duration = 0;    // seconds
        Ease ease = TweenEase::kDefault;
        bool started = false;
        bool dead = false;
        Body body;
        std::function<void()> onComplete;
    };

    Entry* find(unsigned long long id) const;
    bool alive(const Entry& e) const;
    void step(Entry& e, double now);
    void complete(Entry& e);
    void dieWith(HandleId id);

    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses: callbacks may add tweens
    unsigned long long nextId_ = 1;
};

}  // namespace roomie
