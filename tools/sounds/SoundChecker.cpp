/*
 * Measures the sound files on disk against the catalog and prints a line for each clip. run()
 * finds the file for each entry, and checkOne() decodes it and compares the figures from measure()
 * with the limits for its kind. Failures are counted and returned, so 0 means that none failed;
 * warnings show only in the text. For looping kinds, the join from the last sample to the first is
 * judged against the clip's own movement nearby, not against a fixed limit.
 */
#include "SoundChecker.h"

#include "SongComposer.h"
#include "OggReader.h"
#include "WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <set>
#include <vector>

namespace roomie {

namespace {
constexpr double kLsb = 32768.0;            // 16-bit steps per full scale
constexpr double kWindowSeconds = 0.1;
constexpr double kPercentile = 0.99;
constexpr double kSeamWindowSeconds = 0.05; // each side of the seam

// Taken by value because nth_element reorders the data. The index is rounded down: 100 values at
// 0.99 give index 98, the second largest.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(at), v.end());
    return v[at];
}

double loudestWindow(const Clip& c) {
    // The window shrinks to the length of a shorter clip, and is at least 1 so that an empty clip
    // doesn't divide by zero.
    const std::size_t w = std::max<std::size_t>(1, std::min(c.size(), Clip::frames(kWindowSeconds)));
    double sum = 0.0;
    double best = 0.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // A running sum of squares adds the new sample and drops the one leaving the window. With
        // a window of 2, samples 0.6, 0.8 and 0 give sums 0.36, 1.0 and 0.64, so the result is
        // sqrt(1.0 / 2), about 0.71.
        sum += static_cast<double>(c[i]) * c[i];
        if (i >= w) {
            sum -= static_cast<double>(c[i - w]) * c[i - w];
        }
        best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(w));
}

const char* kindName(ClipKind k) {
    switch (k) {
    case ClipKind::Effect: return "effect";
    case ClipKind::Loop: return "loop";
    case ClipKind::Music: return "music";
    }
    return "?";
}
} // namespace

SoundChecker::SoundChecker(const SoundCatalog& catalog) : catalog_(catalog) {}

SoundFigures SoundChecker::measure(const Clip& c) {
    SoundFigures f;
    f.seconds = c.seconds();
    f.peakDb = Clip::gainToDb(c.peak());
    f.rmsDb = Clip::gainToDb(c.rms());
    f.loudestDb = Clip::gainToDb(loudestWindow(c));
    const std::size_t n = c.size();
    // Half the clip at most, so that the two sides share no samples.
    const std::size_t w = std::min(Clip::frames(kSeamWindowSeconds), n / 2);
    // With fewer than 3 samples a side, no bend lies clear of the seam: with 2, i could only be 2
    // or 3, and both are excluded below.
    if (w < 3) {
        return f;
    }
    // The end of the clip followed by its start, as the player hears them when looping.
    std::vector<double> joined;
    for (std::size_t i = n - w; i < n; ++i) {
        joined.push_back(c[i]);
    }
    for (std::size_t i = 0; i < w; ++i) {
        joined.push_back(c[i]);
    }
    std::vector<double> jumps;
    std::vector<double> bends;
    for (std::size_t i = 1; i < joined.size(); ++i) {
        // joined[w - 1] is the clip's last sample and joined[w] its first, so this jump, and the
        // bends at w and w + 1, cross the seam. They are left out so that a rough seam can't raise
        // the figure it is compared with.
        if (i != w) {
            jumps.push_back(std::fabs(joined[i] - joined[i - 1]) * kLsb);
        }
        if (i > 1 && i != w && i != w + 1) {
            bends.push_back(std::fabs(joined[i] - 2.0 * joined[i - 1] + joined[i - 2]) * kLsb);
        }
    }
    f.typicalJump = percentile(std::move(jumps), kPercentile);
    f.typicalBend = percentile(std::move(bends), kPercentile);
    f.seamJump = std::fabs(joined[w] - joined[w - 1]) * kLsb;
    const double bendIn = std::fabs(joined[w] - 2.0 * joined[w - 1] + joined[w - 2]);
    const double bendOut = std::fabs(joined[w + 1] - 2.0 * joined[w] + joined[w - 1]);
    f.seamBend = std::max(bendIn, bendOut) * kLsb;
    return f;
}

int SoundChecker::checkOne(const CatalogEntry& entry, const std::filesystem::path& file, std::ostream& out) const {
    std::string verdict = "ok";
    int failures = 0;
    // The first failure replaces the verdict and would drop an earlier warning, so the fail checks
    // must run before the warn checks. A later warning is appended, as in "FAIL seam, music
    // level".
    auto fail = [&](const std::string& why) {
        verdict = (failures == 0 ? "FAIL " : verdict + ", ") + why;
        ++failures;
    };
    auto warn = [&](const std::string& why) {
        verdict = (verdict == "ok" ? "warn " : verdict + ", ") + why;
    };
    WavReader::Result wav;
    try {
        wav = file.extension() == ".ogg" ? OggReader::read(file) : WavReader::read(file);
    } catch (const std::exception& e) {
        out << entry.name << ": FAIL " << e.what() << "\n";
        return 1;
    }
    const SoundFigures f = measure(wav.clip);
    if (wav.sampleRate != kSampleRate) {
        fail("rate " + std::to_string(wav.sampleRate));
    }
    if (entry.kind == ClipKind::Effect && wav.channels != 1) {
        fail("not mono");
    }
    if (f.peakDb >= kMaxPeakDb) {
        fail("clipping");
    }
    const bool loops = entry.kind != ClipKind::Effect;
    // Strictly greater, so a silent loop, with 0 on both sides, passes.
    if (loops && (f.seamJump > f.typicalJump || f.seamBend > f.typicalBend)) {
        fail("seam");
    }
    if (entry.kind == ClipKind::Music && std::fabs(f.rmsDb - SongComposer::kMusicRmsDb) > kMusicRmsTolerance) {
        warn("music level");
    }
    if (entry.kind == ClipKind::Effect && (f.peakDb < kEffectPeakLowDb || f.peakDb > kEffectPeakHighDb)) {
        warn("effect level");
    }
    char line[256];
    if (loops) {
        std::snprintf(line, sizeof line,
                      "%-22s %-6s %6.2f %7.2f %7.2f %7.2f  jump %4.0f/%4.0f bend %4.0f/%4.0f  ",
                      entry.name.c_str(), kindName(entry.kind), f.seconds, f.peakDb, f.rmsDb, f.loudestDb, f.seamJump,
                      f.typicalJump, f.seamBend, f.typicalBend);
    } else {
        std::snprintf(line, sizeof line, "%-22s %-6s %6.2f %7.2f %7.2f %7.2f  %-33s", entry.name.c_str(),
                      kindName(entry.kind), f.seconds, f.peakDb, f.rmsDb, f.loudestDb, "");
    }
    out << line << verdict << "\n";
    return failures;
}

int SoundChecker::run(const std::filesystem::path& dir, std::ostream& out) const {
    out << "clip                   kind    len s  peak dB  rms dB  loud dB\n"
           "loops, in 16-bit steps: seam / 99th percentile within 50 ms of it, of the jump between\n"
           "samples and of the bend (change of slope)\n";
    int failures = 0;
    std::uintmax_t bytes = 0;
    std::set<std::string> known;
    for (const CatalogEntry& e : catalog_.entries()) {
        // The generator writes Ogg Vorbis or WAV, whichever is smaller (music always Ogg).
        const auto ogg = dir / (e.name + ".ogg");
        const auto file = std::filesystem::exists(ogg) ? ogg : dir / (e.name + ".wav");
        // Normalized like the paths compared below, so that a difference such as ./ doesn't make a
        // known file look unknown. If both formats exist, only the .ogg is known and the .wav is
        // reported.
        known.insert(file.lexically_normal().string());
        if (!std::filesystem::exists(file)) {
            out << e.name << ": FAIL missing\n";
            ++failures;
            continue;
        }
        bytes += std::filesystem::file_size(file);
        failures += checkOne(e, file, out);
    }
    // The iterator would throw on a missing folder; in that case each entry has already been
    // reported as missing.
    if (std::filesystem::is_directory(dir)) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(dir)) {
            if (item.is_regular_file() && !known.contains(item.path().lexically_normal().string())) {
                out << item.path().string() << ": warn not in the catalog\n";
            }
        }
    }
    char summary[128];
    std::snprintf(summary, sizeof summary, "%zu clips, %.1f MB, %d failure(s)\n", catalog_.entries().size(),
                  static_cast<double>(bytes) / (1024.0 * 1024.0), failures);
    out << summary;
    return failures;
}

} // namespace roomie
