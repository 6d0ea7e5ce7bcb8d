#pragma once

#include "Clip.h"
#include "Rng.h"

namespace roomie {

// Menu, shop and recorder sounds: short, bright and never harsh.
class UiSounds {
public:
    static Clip tick(Rng& rng);
    static Clip click(Rng& rng);
    static Clip chwak(Rng& rng);
    static Clip productBought(Rng& rng);
    static Clip noCoins(Rng& rng);
    static Clip apply(Rng& rng);
    static Clip coinsEarn(Rng& rng);
    static Clip modeButton(Rng& rng);
    static Clip uiClick(Rng& rng);
    static Clip recordStart(Rng& rng);
    static Clip recordStop(Rng& rng);

    // One coin ping (a quick step up between two bright tones), unnormalized.
    static Clip coin(double baseHz);

    static constexpr double kPeakDb = -3.0;     // dBFS, ordinary effects
    static constexpr double kSoftPeakDb = -6.0; // dBFS, ticks and soft clicks
};

} // namespace roomie
