// A WAV file from outside: decoded, or refused with an error. What decodes is whole frames of
// finite samples in [-1, 1] at a positive rate.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/audio/internal/WavDecoder.h"

using namespace roomie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    WavDecoder::Sniff(bytes);
    DecodedAudio out;
    std::string error;
    if (!WavDecoder::Decode(bytes, out, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (out.channels <= 0 || out.frequency <= 0 || out.samples.size() % out.channels != 0) std::abort();
    for (float s : out.samples)
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
    return 0;
}
