#pragma once

#include "Clip.h"
#include "Patch.h"

namespace roomie {

// Renders single notes of a patch; each note owns its oscillators and filter so notes can
// overlap freely when mixed.
class Instrument {
public:
    explicit Instrument(Patch patch);

    static double midiToHz(double midi);

    // `gateSeconds` is how long the key is held; the clip also holds the release tail.
    Clip render(double midi, double velocity, double gateSeconds, double startPhase = 0.0) const;

private:
    double pitchAt(double midi, double t) const;
    double cutoffAt(double hz, double velocity, double t) const;

    Patch patch_;
};

} // namespace roomie
