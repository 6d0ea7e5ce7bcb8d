/*
 * Gives static access to the current World's TimeState; without a World, these calls throw.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace roomie {

float Time::deltaTime() {
    const TimeState& t = World::Current().time();
    // Code that multiplies by deltaTime therefore works unchanged in FixedUpdate, where it gets
    // 0.02 by default.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(World::Current().time().time); }
float Time::unscaledTime() { return static_cast<float>(World::Current().time().unscaledTime); }
float Time::fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
float Time::timeScale() { return World::Current().time().timeScale; }
// Negative scales become 0, so scaled time cannot run backwards; World::Frame applies the new
// scale from its next call.
void Time::timeScale(float s) { World::Current().time().timeScale = s < 0 ? 0 : s; }
long long Time::frameCount() { return World::Current().time().frameCount; }
int Time::targetFrameRate() { return World::Current().time().targetFrameRate; }
void Time::targetFrameRate(int fps) { World::Current().time().targetFrameRate = fps; }

}  // namespace roomie
