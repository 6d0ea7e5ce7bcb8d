/*
 * Holds the sample buffer and the level arithmetic that the sound generators build on. Times are
 * turned into whole frames by frames(), and levels in decibels into factors by dbToGain(), so the
 * other methods work on plain counts and gains. Most operations change the clip in place, and the
 * two mix methods leave its length alone, so a caller must size the clip before layering into it.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>

namespace roomie {

Clip::Clip(std::size_t frames) : samples_(frames, 0.0f) {}

Clip Clip::ofSeconds(double seconds) { return Clip(frames(seconds)); }

double Clip::dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Silence has no finite level in decibels, so zero or negative gain reports -200.
double Clip::gainToDb(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0; }

std::size_t Clip::frames(double seconds) {
    // Rounds to the nearest frame, and negative times count as zero: 0.02 s is 882 frames.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

double Clip::seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

void Clip::mix(const Clip& other, std::ptrdiff_t offset, double gain) {
    const auto count = static_cast<std::ptrdiff_t>(size());
    for (std::size_t i = 0; i < other.size(); ++i) {
        const std::ptrdiff_t at = offset + static_cast<std::ptrdiff_t>(i);
        if (at >= 0 && at < count) {
            samples_[static_cast<std::size_t>(at)] += static_cast<float>(other[i] * gain);
        }
    }
}

void Clip::mixWrapped(const Clip& other, std::ptrdiff_t offset, double gain) {
    const auto count = static_cast<std::ptrdiff_t>(size());
    if (count == 0) {
        return;
    }
    // The remainder of a negative offset is negative in C++, hence the second step: in a clip of
    // 100 frames, -30 becomes 70. The early return above keeps an empty clip from dividing by
    // zero.
    std::ptrdiff_t at = ((offset % count) + count) % count;
    for (std::size_t i = 0; i < other.size(); ++i) {
        samples_[static_cast<std::size_t>(at)] += static_cast<float>(other[i] * gain);
        if (++at == count) {
            at = 0;
        }
    }
}

void Clip::append(const Clip& other, double gapSeconds) {
    samples_.resize(samples_.size() + frames(gapSeconds), 0.0f);
    samples_.insert(samples_.end(), other.samples_.begin(), other.samples_.end());
}

void Clip::resize(std::size_t frames) { samples_.resize(frames, 0.0f); }

void Clip::scale(double gain) {
    for (float& s : samples_) {
        s = static_cast<float>(s * gain);
    }
}

void Clip::fadeIn(double seconds) {
    const std::size_t n = std::min(frames(seconds), size());
    for (std::size_t i = 0; i < n; ++i) {
        // Starts at exactly 0 and stops short of 1: over 4 frames the gains are 0, 1/16, 1/4 and
        // 9/16. When n is 0 the loop is skipped, and with it the division.
        const double x = static_cast<double>(i) / static_cast<double>(n);
        samples_[i] = static_cast<float>(samples_[i] * x * x);
    }
}

void Clip::fadeOut(double seconds) {
    const std::size_t n = std::min(frames(seconds), size());
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes the last sample exactly 0, the mirror image of fadeIn().
        const double x = static_cast<double>(i + 1) / static_cast<double>(n);
        float& s = samples_[size() - n + i];
        s = static_cast<float>(s * (1.0 - x) * (1.0 - x));
    }
}

void Clip::processLooped(const std::function<float(float)>& processor) {
    // Samples are copied and the results dropped, so this pass changes only the processor's state.
    // Both passes must call the same object; passing a copy to either would lose that state.
    for (float s : samples_) {
        processor(s);
    }
    process(processor);
}

void Clip::process(const std::function<float(float)>& processor) {
    for (float& s : samples_) {
        s = processor(s);
    }
}

double Clip::peak() const {
    double p = 0.0;
    for (float s : samples_) {
        p = std::max(p, static_cast<double>(std::fabs(s)));
    }
    return p;
}

double Clip::rms() const {
    if (samples_.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float s : samples_) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples_.size()));
}

void Clip::normalizePeak(double dbfs) {
    const double p = peak();
    // A silent clip stays as it is, since no gain could bring it to the target.
    if (p > 0.0) {
        scale(dbToGain(dbfs) / p);
    }
}

void Clip::normalizeRms(double dbfs) {
    const double r = rms();
    if (r > 0.0) {
        // Peaks are not checked here. An RMS of 0.05 with a target of -20 dB, a gain of 0.1,
        // doubles every sample, which may carry loud ones past 1.
        scale(dbToGain(dbfs) / r);
    }
}

void Clip::softLimit(double kneeDb, double ceilingDb) {
    const double knee = dbToGain(kneeDb);
    const double room = dbToGain(ceilingDb) - knee;
    for (float& s : samples_) {
        const double a = std::fabs(s);
        if (a > knee) {
            // The curve meets the straight part at the knee with slope 1, so there is no corner.
            // With the knee at 0.5 and the ceiling at 1.0, an input of 1.0 gives about 0.88. The
            // ceiling must lie above the knee, or `room` is not positive.
            const double shaped = knee + room * std::tanh((a - knee) / room);
            s = static_cast<float>(std::copysign(shaped, s));
        }
    }
}

} // namespace roomie
