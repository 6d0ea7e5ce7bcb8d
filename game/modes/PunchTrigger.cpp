#include "game/modes/PunchTrigger.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/modes/ModeBoxing.h"

namespace roomie {

void PunchTrigger::Reflect(Reflector<PunchTrigger>& r) { ROOMIE_FIELDS(r, animationTriggerNames, startPos); }

bool PunchTrigger::IsTap(Vector2 down, Vector2 up) { return glm::distance(down, up) < kMaxTapTravel; }

void PunchTrigger::OnPointerDown() { startPos = Input::mousePosition(); }

// Any release of a press that began here counts, even if a hit reaction has moved the part away
// from under the finger meanwhile.
void PunchTrigger::OnPointerUp() {
    if (!IsTap(startPos, Input::mousePosition())) return;
    if (const Ref<ModeBoxing> boxing = Service<ModeBoxing>::IfLive()) boxing->Punch(this);
}

}  // namespace roomie
