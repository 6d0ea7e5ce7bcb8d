#pragma once
// A full-screen crack over the view: shown at full strength for a second, then faded out over two.
// It stays busy for those three seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "engine/flow/TweenHandle.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Image.h"

namespace roomie {

class CrackImage : public Behaviour {
    ROOMIE_REFLECT(CrackImage)

    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kFadeSeconds = 2.0f;

private:
    Ref<Image> myImage;

public:
    bool isBusy = false;

    // Starts the crack afresh, also when it is still showing an earlier one.
    void Enable();
    Task IEnable();
    float enabledAt() const { return enabledAt_; }

protected:
    void Awake() override;
    // A crack cut short by disabling must not stay busy for good.
    void OnDisable() override { isBusy = false; }

private:
    float enabledAt_ = 0;  // scaled time of the last Enable
    TweenHandle fade_;
};

}  // namespace roomie
