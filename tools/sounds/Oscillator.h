#pragma once

namespace roomie {

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// Phase-accumulating oscillator; saw and pulse use polyBLEP to keep high notes from aliasing.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0, double pulseWidth = 0.5);

    float next(double frequencyHz);

private:
    static double polyBlep(double t, double dt);

    Wave wave_;
    double phase_;      // cycles, [0, 1)
    double pulseWidth_; // fraction of the cycle spent high
};

} // namespace roomie
