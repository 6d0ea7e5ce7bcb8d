#include "game/extras/FPSCounter.h"

#include <charconv>
#include <string>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {

namespace {
// The shortest decimal text that reads back as the same float ("60", "59.99998").
std::string FloatText(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace

void FPSCounter::Reflect(Reflector<FPSCounter>& r) { ROOMIE_FIELDS(r, fpsText); }

void FPSCounter::Update() { fpsText->text = FloatText(1.0f / Time::unscaledDeltaTime()); }

}  // namespace roomie
