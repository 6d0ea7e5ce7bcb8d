#include "game/room/Hand.h"

#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Hand::Reflect(Reflector<Hand>& r) {
    ROOMIE_FIELDS(r, startPos);
    r.method("Punch", &Hand::Punch);
    r.method("GrabTo", &Hand::GrabTo);
    r.method("GrabOut", &Hand::GrabOut);
}

void Hand::Start() { startPos = transform().position(); }

void Hand::Punch(Vector3 position) { StartCoroutine(IPunch(position)); }

Task Hand::IPunch(Vector3 position) {
    // A second punch started meanwhile runs its own tweens on the same hand.
    Tween::Move(transform(), position, kReachSeconds);
    co_await WaitSeconds(kPunchHoldUntil);
    Tween::Move(transform(), startPos, kReturnSeconds);
}

void Hand::GrabTo(Vector3 position) {
    // A return still under way would write after the reach ends and pull the hand back in one frame.
    Tween::Kill(transform());
    Tween::Move(transform(), position, kReachSeconds);
}

void Hand::GrabOut() { Tween::Move(transform(), startPos, kReturnSeconds); }

}  // namespace roomie
