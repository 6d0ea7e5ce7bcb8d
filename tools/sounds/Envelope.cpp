#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace roomie {

namespace {
constexpr double kMinAttack = 0.001; // s, anything faster clicks
constexpr double kDecayTaus = 4.0;   // the decay time covers this many time constants
} // namespace

Envelope::Envelope(Adsr shape, double gateSeconds) : shape_(shape), gate_(std::max(0.0, gateSeconds)) {
    shape_.attack = std::max(kMinAttack, shape_.attack);
    shape_.release = std::max(kMinAttack, shape_.release);
}

double Envelope::held(double t) const {
    if (t < shape_.attack) {
        const double x = t / shape_.attack;
        return x * (2.0 - x); // fast start, soft arrival at the top
    }
    const double tau = std::max(1e-4, shape_.decay / kDecayTaus);
    return shape_.sustain + (1.0 - shape_.sustain) * std::exp(-(t - shape_.attack) / tau);
}

double Envelope::at(double t) const {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < gate_) {
        return held(t);
    }
    const double u = (t - gate_) / shape_.release;
    if (u >= 1.0) {
        return 0.0;
    }
    const double fall = 1.0 - u;
    return held(gate_) * fall * fall * fall;
}

} // namespace roomie
