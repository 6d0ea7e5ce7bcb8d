/*
 * Renders one note from a patch into a clip covering the held time and the release. Each sample
 * takes its pitch from slide and vibrato, builds a tone by FM or by mixing oscillators, then
 * passes it through the optional filter and saturation before the envelope sets the level.
 * Oscillators and filter are local to the call, so rendering leaves the instrument unchanged.
 */
#include "Instrument.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {
constexpr double kA4Midi = 69.0;
constexpr double kA4Hz = 440.0;
constexpr double kCentsPerOctave = 1200.0;
constexpr double kKeyTrackReferenceHz = 261.6; // C4: cutoffs are tuned for this pitch
constexpr double kVibratoFadeIn = 0.3;         // s
constexpr double kVelocityFilterWeight = 0.6;  // quieter notes are darker
constexpr double kFmModulatorLimitHz = 4500.0; // above this the FM index shrinks, so high notes do not alias
} // namespace

Instrument::Instrument(Patch patch) : patch_(patch) {}

double Instrument::midiToHz(double midi) { return kA4Hz * std::pow(2.0, (midi - kA4Midi) / 12.0); }

double Instrument::pitchAt(double midi, double t) const {
    double semis = 0.0;
    if (patch_.slideFrom != 0.0) {
        // Starts slideFrom semitones low and closes about 63% of the remaining gap every
        // slideTime: with 2 and 0.03 s, the note is still 0.74 semitones flat after 30 ms.
        semis -= patch_.slideFrom * std::exp(-t / patch_.slideTime);
    }
    if (patch_.vibratoDepth > 0.0 && t > patch_.vibratoDelay) {
        const double fade = std::min(1.0, (t - patch_.vibratoDelay) / kVibratoFadeIn);
        semis += patch_.vibratoDepth * fade * std::sin(2.0 * std::numbers::pi * patch_.vibratoRate * t);
    }
    return midiToHz(midi + semis);
}

double Instrument::cutoffAt(double hz, double velocity, double t) const {
    const double track = std::pow(hz / kKeyTrackReferenceHz, patch_.keyTrack);
    const double sweep = patch_.cutoffEnv * std::exp(-t / patch_.filterDecay);
    // At velocity 0.5 the sweep shrinks to 70%; the base cutoff is unaffected.
    const double vel = 1.0 - kVelocityFilterWeight * (1.0 - velocity);
    return (patch_.cutoff + sweep * vel) * track;
}

Clip Instrument::render(double midi, double velocity, double gateSeconds, double startPhase) const {
    const Envelope amp(patch_.amp, gateSeconds);
    Clip clip = Clip::ofSeconds(amp.length());
    Oscillator osc1(patch_.wave, startPhase, patch_.pulseWidth);
    Oscillator osc2(patch_.wave2, startPhase + 0.37, patch_.pulseWidth);
    Oscillator sub(Wave::Sine, startPhase);
    Oscillator modulator(Wave::Sine);
    Filter filter(Filter::Mode::LowPass, patch_.cutoff, patch_.resonance);
    const double ratio2 = std::pow(2.0, patch_.octave2 + patch_.detune / kCentsPerOctave);
    // Scales by the summed levels so extra layers do not raise the peak: mix2 0.5 and sub 0.5
    // halve the sum.
    const double norm = 1.0 / (1.0 + patch_.mix2 + patch_.sub);
    double carrierPhase = startPhase;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = pitchAt(midi, t);
        double s = 0.0;
        if (patch_.fmRatio > 0.0) {
            // A 1500 Hz note at ratio 4 puts the modulator at 6000 Hz, so the index drops to 75%.
            const double limit = std::min(1.0, kFmModulatorLimitHz / (hz * patch_.fmRatio));
            const double idx = limit * patch_.fmIndex *
                               (patch_.fmSustain + (1.0 - patch_.fmSustain) * std::exp(-t / patch_.fmDecay));
            const double mod = modulator.next(hz * patch_.fmRatio);
            // Velocity also scales the modulation, so soft notes have weaker overtones as well as
            // less level.
            s = std::sin(2.0 * std::numbers::pi * carrierPhase + idx * velocity * mod);
            carrierPhase += hz / kSampleRate;
            carrierPhase -= std::floor(carrierPhase);
        } else {
            s = osc1.next(hz);
            if (patch_.mix2 > 0.0) {
                s += patch_.mix2 * osc2.next(hz * ratio2);
            }
            if (patch_.sub > 0.0) {
                s += patch_.sub * sub.next(hz * 0.5);
            }
            s *= norm;
        }
        if (patch_.filtered) {
            filter.setCutoff(cutoffAt(hz, velocity, t));
            s = filter.process(static_cast<float>(s));
        }
        if (patch_.drive > 0.0) {
            // Dividing by tanh of the same gain maps an input of 1 back to 1, so drive thickens
            // the tone without lifting full-scale peaks.
            s = std::tanh(s * (1.0 + patch_.drive)) / std::tanh(1.0 + patch_.drive);
        }
        clip[i] = static_cast<float>(s * amp.at(t) * velocity * patch_.gain);
    }
    return clip;
}

} // namespace roomie
