#pragma once

namespace roomie {

// Trapezoidal state-variable filter: stable under per-sample cutoff sweeps, which the
// whooshes and synth filter envelopes rely on.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    Filter(Mode mode, double cutoffHz, double q = 0.707);

    void set(double cutoffHz, double q);
    void setCutoff(double cutoffHz);
    float process(float input);

private:
    Mode mode_;
    double q_;
    double g_ = 0.0;
    double k_ = 0.0;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

} // namespace roomie
