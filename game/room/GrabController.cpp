#include "game/room/GrabController.h"

#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void GrabController::Reflect(Reflector<GrabController>& r) { ROOMIE_FIELDS(r, leftHand, rightHand, isBusy); }

void GrabController::GrabTo(Vector3 position, std::function<void()> action) {
    if (isBusy) return;
    StartCoroutine(Grab(position, std::move(action), true));
}

Task GrabController::Grab(Vector3 position, std::function<void()> action, bool isLeftHand) {
    isBusy = true;
    Hand* hand = (isLeftHand ? leftHand : rightHand).get();
    Tween::Move(hand->transform(), position, Hand::kReachSeconds);
    co_await WaitSeconds(kActionAfter);
    // The hand may have gone with its object while we waited.
    if (Hand* h = (isLeftHand ? leftHand : rightHand).get()) h->GrabOut();
    if (action) action();
    isBusy = false;
}

}  // namespace roomie
