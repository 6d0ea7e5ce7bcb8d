#pragma once

#include "Clip.h"
#include "Rng.h"

#include <array>
#include <cstdint>
#include <vector>

namespace roomie {

enum class Drum { Kick, Snare, Clap, HatClosed, HatOpen, Shaker, Rim, TomLow, TomHigh, Crash, Count };

struct DrumTone {
    double kickHz = 52.0;        // body pitch
    double kickPunchHz = 160.0;  // pitch at the start of the sweep
    double kickDecay = 0.32;     // s
    double kickClick = 0.4;      // 0..1
    double kickDrive = 0.5;
    double snareHz = 190.0;
    double snareNoise = 0.7;     // 0..1, wires against shell
    double snareDecay = 0.16;    // s
    double hatHz = 8000.0;       // brightness
    double hatDecay = 0.045;     // s, closed hat
    double tomHz = 110.0;
};

// Synthesized drum kit: every piece is rendered once per variant, with small random
// differences so repeated hits do not sound machine-copied.
class DrumKit {
public:
    DrumKit(const DrumTone& tone, std::uint64_t seed);

    const Clip& hit(Drum drum, int variant) const;

private:
    static constexpr int kVariants = 4;

    Clip kick(Rng& rng) const;
    Clip snare(Rng& rng) const;
    Clip clap(Rng& rng) const;
    Clip hat(Rng& rng, double decay) const;
    Clip shaker(Rng& rng) const;
    Clip rim(Rng& rng) const;
    Clip tom(Rng& rng, double hz) const;
    Clip crash(Rng& rng) const;
    Clip render(Drum drum, Rng& rng) const;

    DrumTone tone_;
    std::array<std::vector<Clip>, static_cast<std::size_t>(Drum::Count)> hits_;
};

} // namespace roomie
