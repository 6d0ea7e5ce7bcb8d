#pragma once

#include "Clip.h"
#include "SoundCatalog.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace roomie {

struct SoundFigures {
    double seconds = 0.0;
    double peakDb = 0.0;        // dBFS
    double rmsDb = 0.0;         // dBFS, whole clip
    double loudestDb = 0.0;     // dBFS, RMS of the loudest 100 ms window
    // Loop seam, in 16-bit steps: the jump from the last sample to the first, and the
    // change of slope across it, next to the 99th percentile of the same within 50 ms of
    // the seam. A click stands out from its surroundings; these numbers show whether it does.
    double seamJump = 0.0;
    double typicalJump = 0.0;
    double seamBend = 0.0;
    double typicalBend = 0.0;
};

// "Listening as numbers": levels, lengths and loop seams of every generated clip.
class SoundChecker {
public:
    explicit SoundChecker(const SoundCatalog& catalog);

    static SoundFigures measure(const Clip& clip);

    // Prints one line per clip and a summary; returns the number of failures.
    int run(const std::filesystem::path& dir, std::ostream& out) const;

    static constexpr double kMaxPeakDb = -0.5;       // dBFS, anything above counts as clipping
    static constexpr double kMusicRmsTolerance = 1.5; // dB around the music level
    static constexpr double kEffectPeakLowDb = -7.0;  // dBFS
    static constexpr double kEffectPeakHighDb = -2.0; // dBFS

private:
    int checkOne(const CatalogEntry& entry, const std::filesystem::path& file, std::ostream& out) const;

    const SoundCatalog& catalog_;
};

} // namespace roomie
