/*
 * Echo on a ring buffer: each input returns one line length later, and the filtered output is fed
 * back, so repeats grow duller.
 */
#include "Delay.h"

#include "Clip.h"

#include <algorithm>

namespace roomie {

Delay::Delay(double seconds, double feedback, double toneHz)
    : line_(std::max<std::size_t>(1, Clip::frames(seconds)), 0.0f),
      feedback_(static_cast<float>(feedback)),
      tone_(Filter::Mode::LowPass, toneHz, 0.6) {}

float Delay::process(float input) {
    // Read before the write, because this slot still holds the oldest sample.
    const float wet = line_[pos_];
    line_[pos_] = input + tone_.process(wet) * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return wet;
}

} // namespace roomie
