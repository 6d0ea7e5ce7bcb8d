#pragma once
// A tappable body part in boxing: a tap (the pointer travels less than kMaxTapTravel between down
// and up) asks the boxing mode to punch here; a longer drag does nothing. Its collider must receive
// pointer events.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class PunchTrigger : public Behaviour {
    ROOMIE_REFLECT(PunchTrigger)

    static constexpr float kMaxTapTravel = 10;  // pixels, exclusive

    // Reactions of the boxing animation set; head reactions contain "Head", body ones "Body".
    std::vector<std::string> animationTriggerNames;
    Vector2 startPos{0, 0};  // pixels, where the pointer went down

    static bool IsTap(Vector2 down, Vector2 up);

protected:
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace roomie
