#pragma once
// One input for a sound decoder: decoded, or refused with an error. What decodes is whole frames of
// finite samples in [-1, 1] at a positive rate; anything else aborts, which libFuzzer reports.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/DecodedAudio.h"

namespace roomie {

template <class Decoder>
int FuzzDecoder(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Decoder::Sniff(bytes);
    DecodedAudio out;
    std::string error;
    if (!Decoder::Decode(bytes, out, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (out.channels <= 0 || out.frequency <= 0 || out.samples.size() % out.channels != 0) std::abort();
    for (float s : out.samples)
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
    return 0;
}

}  // namespace roomie
