#pragma once

#include <cstddef>
#include <vector>

namespace roomie {

// Small Schroeder room (parallel damped combs into series all-passes) for the music sends.
class Reverb {
public:
    Reverb(double roomSize, double damping);

    float process(float input);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };

    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_;
    float damping_;
};

} // namespace roomie
