#pragma once
// What a decoder hands to AudioClip: interleaved float samples in [-1, 1].
#include <vector>

namespace roomie {

struct DecodedAudio {
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;  // frames per second
};

}  // namespace roomie
