#pragma once
// Sends one of the player's hands to a point and back, one motion at a time, and runs the caller's
// action as the hand starts back. Taps while a motion runs are dropped, not queued.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"
#include "game/core/Services.h"
#include "game/room/Hand.h"

namespace roomie {

class GrabController : public Behaviour {
    ROOMIE_REFLECT(GrabController)

    static constexpr float kActionAfter = 0.2f;  // seconds from the tap to the action and the return

    Ref<Hand> leftHand;
    Ref<Hand> rightHand;

    // Button presses always use the left hand.
    void GrabTo(Vector3 position, std::function<void()> action);
    Task Grab(Vector3 position, std::function<void()> action, bool isLeftHand);
    bool IsBusy() const { return isBusy; }

protected:
    // Recorded as the room's grab service, so a button finds it without walking the scene.
    void Awake() override {
        if (!Service<GrabController>::slot) Service<GrabController>::slot = this;
    }
    // A motion cut short by disabling must not leave the controller busy for good.
    void OnDisable() override { isBusy = false; }

private:
    bool isBusy = false;
};

}  // namespace roomie
