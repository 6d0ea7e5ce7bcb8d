#pragma once

namespace roomie {

struct Adsr {
    double attack = 0.005; // s
    double decay = 0.1;    // s, time to settle near the sustain level
    double sustain = 0.7;  // 0..1
    double release = 0.1;  // s
};

// ADSR evaluated at any time, so a note can be rendered sample by sample without state.
class Envelope {
public:
    Envelope(Adsr shape, double gateSeconds);

    double at(double seconds) const;
    double length() const { return gate_ + shape_.release; }

private:
    double held(double seconds) const;

    Adsr shape_;
    double gate_;
};

} // namespace roomie
