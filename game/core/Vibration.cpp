/*
 * Turns a game event into a named haptic pulse and hands it to the current HapticSystem. The
 * player's switch is read from Prefs on every Play, so a change takes effect with the next pulse.
 */
#include "game/core/Vibration.h"

#include "engine/haptics/HapticSystem.h"
#include "engine/prefs/Prefs.h"

namespace roomie {
namespace {

struct Pulse {
    const char* name;
    float strength;
    int milliseconds;
};

// A purchase is a tick, a punch a thump, a blast the longest and strongest.
Pulse pulseOf(Buzz what) {
    switch (what) {
        case Buzz::Punch: return {"punch", 0.6f, 40};
        case Buzz::Blast: return {"blast", 1.0f, 180};
        case Buzz::Purchase: return {"purchase", 0.35f, 25};
    }
    // Reached only by a value outside the enumerators; it gets the punch pulse.
    return {"punch", 0.6f, 40};
}

}  // namespace

bool Vibration::available() {
    const HapticSystem* h = HapticSystem::Current();
    return h && h->available();
}

// Any nonzero stored number counts as on, and a missing key does too.
bool Vibration::on() { return Prefs::GetInt(kKey, 1) != 0; }

void Vibration::on(bool value) { Prefs::SetInt(kKey, value ? 1 : 0); }

bool Vibration::Play(Buzz what) {
    HapticSystem* h = HapticSystem::Current();
    if (!h || !on()) return false;
    const Pulse p = pulseOf(what);
    return h->Request(p.name, p.strength, p.milliseconds);
}

}  // namespace roomie
