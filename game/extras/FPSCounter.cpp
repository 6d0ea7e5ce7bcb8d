/*
 * Rewrites the label every frame with the inverse of the unscaled frame time: 0.02 s shows 50,
 * whatever the time scale.
 */
#include "game/extras/FPSCounter.h"

#include <string>

#include "engine/core/Compat.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {

void FPSCounter::Reflect(Reflector<FPSCounter>& r) { ROOMIE_FIELDS(r, fpsText); }

void FPSCounter::Update() { fpsText->text = compat::ShortestText(1.0f / Time::unscaledDeltaTime()); }

}  // namespace roomie
