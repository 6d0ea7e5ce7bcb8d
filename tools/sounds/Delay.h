#pragma once

#include "Filter.h"

#include <cstddef>
#include <vector>

namespace roomie {

// Feedback echo with a darkening filter in the loop, used on leads.
class Delay {
public:
    Delay(double seconds, double feedback, double toneHz);

    // Returns the wet signal only.
    float process(float input);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float feedback_;
    Filter tone_;
};

} // namespace roomie
