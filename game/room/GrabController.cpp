#include "game/room/GrabController.h"

#include "engine/core/BehaviourFault.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void GrabController::Reflect(Reflector<GrabController>& r) {
    ROOMIE_FIELDS(r, leftHand, rightHand, isBusy);
    r.required("leftHand", "rightHand");
}

void GrabController::GrabTo(Vector3 position, std::function<void()> action) {
    if (isBusy) return;
    StartCoroutine(Grab(position, std::move(action), true));
}

Task GrabController::Grab(Vector3 position, std::function<void()> action, bool isLeftHand) {
    // An unset hand ends the motion here (a logged fault), before the controller turns busy.
    Hand& hand = *(isLeftHand ? leftHand : rightHand);
    isBusy = true;
    hand.GrabTo(position);  // from wherever the hand is, even halfway back from the last press
    co_await WaitSeconds(kActionAfter);
    // The hand may have gone with its object while we waited.
    if (Hand* h = (isLeftHand ? leftHand : rightHand).get()) h->GrabOut();
    // A failing action is logged on its own, so it cannot leave the controller busy for good.
    if (action) BehaviourFault::Guard(this, "Grab's action", action);
    isBusy = false;
}

}  // namespace roomie
