#pragma once
// Runs every enabled animator, then every legacy clip player, once per frame after the tweens
// and before LateUpdate, on scaled time. Players join in OnEnable and leave in OnDisable.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace roomie {

class Animator;
class LegacyAnimation;

class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(LegacyAnimation& a);
    void Remove(LegacyAnimation& a);

    void OnAfterUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<LegacyAnimation>> legacy_;
};

}  // namespace roomie
