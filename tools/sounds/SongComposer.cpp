/*
 * Renders a SongStyle into one looping clip. compose() lays out one chord per bar, derives the
 * note lists from those chords, renders each part to a bus of totalFrames() and sets its level,
 * then ducks, adds echo and reverb, and masters the sum. Positions are counted in sixteenth steps
 * from the start of the song, and frameAt() is where they become frames, so swing reaches notes,
 * drums and side-chain alike. The generators are seeded from the style's seed.
 */
#include "SongComposer.h"

#include "BassLineGenerator.h"
#include "ChordVoicer.h"
#include "Delay.h"
#include "Filter.h"
#include "Instrument.h"
#include "MelodyGenerator.h"
#include "Reverb.h"
#include "Rng.h"

#include <cmath>
#include <utility>

namespace roomie {

namespace {
constexpr int kStepsPerBar = 16;
constexpr int kStepsPerBeat = 4;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kTimingJitter = 0.003;     // s, human looseness of the lead
constexpr double kEchoFeedback = 0.35;
constexpr double kEchoToneHz = 3500.0;
constexpr double kRoomSize = 0.6;
constexpr double kRoomDamping = 0.4;
constexpr double kDuckRelease = 0.16;       // s, how fast the side-chain recovers
constexpr double kMasterHighPassHz = 28.0;
constexpr double kArpVelocity = 0.7;
constexpr double kChordVelocity = 0.75;
constexpr double kArpGate = 0.6;
constexpr int kArpEntryBar = 4;             // the first phrase plays without it, so the loop breathes
// These constants are XORed with the song's seed to separate the random streams. The arpeggio uses
// kRenderSeed + 1, so 15 is taken too.
constexpr std::uint64_t kLeadSeed = 11;
constexpr std::uint64_t kBassSeed = 12;
constexpr std::uint64_t kDrumSeed = 13;
constexpr std::uint64_t kRenderSeed = 14;
} // namespace

SongComposer::SongComposer(SongStyle style) : style_(std::move(style)) {}

// Kept fractional so that rounding happens once per position and doesn't add up over the song. At
// 120 bpm a step lasts 60 / 120 / 4 = 0.125 s.
double SongComposer::stepFrames() const {
    return kSecondsPerMinute / style_.bpm / kStepsPerBeat * kSampleRate;
}

std::size_t SongComposer::totalFrames() const {
    return static_cast<std::size_t>(std::llround(stepFrames() * style_.bars * kStepsPerBar));
}

// Signed because jitter can pull a note at step 0 slightly before the start of the loop. With
// swing 0.18, a note jittered to 2.98 still counts as step 3 and lands at 3.16.
std::ptrdiff_t SongComposer::frameAt(double step) const {
    double at = step;
    if (std::lround(step) % 2 == 1) { // the nominal step decides, not the humanized one
        at += style_.swing;
    }
    return static_cast<std::ptrdiff_t>(std::llround(at * stepFrames()));
}

std::vector<Chord> SongComposer::chordsPerBar() const {
    std::vector<Chord> bars;
    for (int b = 0; b < style_.bars; ++b) {
        bars.push_back(style_.progression[static_cast<std::size_t>(b) % style_.progression.size()]);
    }
    return bars;
}

Clip SongComposer::renderPart(const std::vector<Note>& notes, const Patch& patch, double gate,
                              std::uint64_t seed) const {
    Clip bus(totalFrames());
    const Instrument instrument(patch);
    Rng rng(style_.seed ^ seed);
    const double secondsPerStep = stepFrames() / kSampleRate;
    for (const Note& n : notes) {
        // The gate shortens the sounding time but not the spacing: 4 steps at gate 0.6 and 120 bpm
        // hold for 0.3 s. Each note takes one random draw, so inserting a note changes the draws
        // of those after it.
        const Clip sound = instrument.render(n.midi, n.velocity, n.length * gate * secondsPerStep, rng.uniform());
        bus.mixWrapped(sound, frameAt(n.step));
    }
    return bus;
}

std::vector<Note> SongComposer::chordNotes(const std::vector<std::vector<int>>& voicings) const {
    std::vector<Note> out;
    int holdStart = -1;
    // Ends the held chord, if there is one, at step `end` and emits one note per voice; a
    // holdStart of -1 means nothing is held. The rhythm x-----x---x----- gives lengths 6, 4 and 6.
    auto flush = [&](int bar, int end) {
        if (holdStart < 0) {
            return;
        }
        for (int m : voicings[static_cast<std::size_t>(bar)]) {
            out.push_back({static_cast<double>(bar * kStepsPerBar + holdStart), static_cast<double>(end - holdStart),
                           static_cast<double>(m), kChordVelocity});
        }
        holdStart = -1;
    };
    for (int bar = 0; bar < style_.bars; ++bar) {
        for (int i = 0; i < static_cast<int>(style_.chordRhythm.size()); ++i) {
            const char c = style_.chordRhythm[static_cast<std::size_t>(i)];
            if (c == 'x') {
                flush(bar, i);
                holdStart = i;
            } else if (c == '.') {
                flush(bar, i);
            }
        }
        // A hold stops at the bar line because the next bar may have another voicing.
        flush(bar, static_cast<int>(style_.chordRhythm.size()));
    }
    return out;
}

std::vector<Note> SongComposer::arpNotes(const std::vector<std::vector<int>>& voicings) const {
    std::vector<Note> out;
    for (int bar = kArpEntryBar; bar < style_.bars; ++bar) {
        const auto& tones = voicings[static_cast<std::size_t>(bar)];
        for (int i = 0; i < static_cast<int>(style_.arpPattern.size()) && !tones.empty(); ++i) {
            const char c = style_.arpPattern[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') {
                continue;
            }
            // A digit past the voicing wraps, so 3 on a three-note chord plays its first tone.
            // Steps 0, 4, 8 and 12 then get velocity 0.7, the others 0.56.
            const auto index = static_cast<std::size_t>(c - '0') % tones.size();
            const double accent = i % kStepsPerBeat == 0 ? 1.0 : 0.8;
            out.push_back({static_cast<double>(bar * kStepsPerBar + i), 1.0,
                           static_cast<double>(tones[index] + 12 * style_.arpOctave), kArpVelocity * accent});
        }
    }
    return out;
}

Clip SongComposer::renderDrums() const {
    Clip bus(totalFrames());
    const DrumKit kit(style_.drums, style_.seed ^ kDrumSeed);
    const DrumPattern pattern(style_.groove);
    Rng rng(style_.seed ^ kDrumSeed);
    for (int bar = 0; bar < style_.bars; ++bar) {
        for (const DrumHit& h : pattern.bar(bar, style_.bars)) {
            const Clip& sound = kit.hit(h.drum, rng.below(4));
            bus.mixWrapped(sound, frameAt(bar * kStepsPerBar + h.step), h.velocity);
        }
    }
    return bus;
}

void SongComposer::sideChain(Clip& bus) const {
    if (style_.mix.duck <= 0.0) {
        return;
    }
    // Gain dips at every kick and recovers exponentially; built around the loop so the
    // dip from the last kick carries over the seam.
    Clip dip(totalFrames());
    Clip shape = Clip::ofSeconds(kDuckRelease * 5.0);
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The 4 ms ramp keeps the gain from dropping in a single sample, which would click. At the
        // end of the shape, five release times on, the curve is down to exp(-5), about 0.007, so
        // cutting it there leaves almost no step.
        const double attack = std::min(1.0, t / 0.004);
        shape[i] = static_cast<float>(attack * std::exp(-t / kDuckRelease));
    }
    const DrumPattern pattern(style_.groove);
    for (int bar = 0; bar < style_.bars; ++bar) {
        for (int step : pattern.kickSteps()) {
            dip.mixWrapped(shape, frameAt(bar * kStepsPerBar + step));
        }
    }
    for (std::size_t i = 0; i < bus.size(); ++i) {
        // Overlapping dips add up, so the clamp keeps the gain at or above 1 - duck, which is 0.45
        // for a duck of 0.55.
        const double depth = std::min(1.0, static_cast<double>(dip[i]));
        bus[i] = static_cast<float>(bus[i] * (1.0 - style_.mix.duck * depth));
    }
}

Clip SongComposer::sends(const Clip& lead, const Clip& pads) const {
    Delay echo(style_.mix.echoSteps * stepFrames() / kSampleRate, kEchoFeedback, kEchoToneHz);
    Clip echoed = lead;
    echoed.processLooped([&echo](float x) { return echo.process(x); });
    Reverb room(kRoomSize, kRoomDamping);
    Clip roomIn(totalFrames());
    roomIn.mix(pads, 0);
    roomIn.mix(lead, 0);
    roomIn.mix(echoed, 0, 0.5);
    roomIn.processLooped([&room](float x) { return room.process(x); });
    // Levelled only after the echo has fed the room, so echoDb sets the echo's return without
    // changing what the reverb receives.
    echoed.normalizeRms(style_.mix.echoDb);
    roomIn.normalizeRms(style_.mix.reverbDb);
    Clip wet = echoed;
    wet.mix(roomIn, 0);
    return wet;
}

void SongComposer::master(Clip& mix) const {
    Filter rumble(Filter::Mode::HighPass, kMasterHighPassHz, 0.7);
    mix.processLooped([&rumble](float x) { return rumble.process(x); });
    mix.normalizeRms(kMusicRmsDb);
    mix.softLimit(kLimiterKneeDb, kCeilingDb);
    // Limiting lowers the RMS, so the level is restored once more. That gain can lift the peaks
    // again, which is why a limiter pass comes last.
    mix.normalizeRms(kMusicRmsDb);
    mix.softLimit(kLimiterKneeDb, kCeilingDb);
}

Clip SongComposer::compose() const {
    const auto bars = chordsPerBar();
    MelodyGenerator melody(style_.scale.transposedTo(style_.leadTonic), style_.melody, style_.seed ^ kLeadSeed);
    BassLineGenerator bassLine(style_.scale, style_.bassLow, style_.bassStyle, style_.seed ^ kBassSeed);
    const ChordVoicer voicer(style_.scale, style_.chordLow, style_.chordHigh);
    const auto voicings = voicer.voice(bars);

    auto tune = melody.compose(bars);
    Rng jitter(style_.seed ^ kRenderSeed);
    // The jitter in steps instead of seconds: 3 ms is 0.024 of a step at 120 bpm.
    const double jitterSteps = kTimingJitter * kSampleRate / stepFrames();
    for (Note& n : tune) {
        n.step += jitterSteps * jitter.bipolar();
    }

    Clip lead = renderPart(tune, style_.lead, style_.leadGate, kLeadSeed);
    Clip bass = renderPart(bassLine.compose(bars), style_.bass, 1.0, kBassSeed);
    Clip chords = renderPart(chordNotes(voicings), style_.chords, style_.chordGate, kRenderSeed);
    Clip drums = renderDrums();
    lead.normalizeRms(style_.mix.leadDb);
    bass.normalizeRms(style_.mix.bassDb);
    chords.normalizeRms(style_.mix.chordsDb);
    drums.normalizeRms(style_.mix.drumsDb);

    Clip pads = chords;
    if (!style_.arpPattern.empty()) {
        Clip arp = renderPart(arpNotes(voicings), style_.arp, kArpGate, kRenderSeed + 1);
        arp.normalizeRms(style_.mix.arpDb);
        pads.mix(arp, 0);
    }
    // Ducking comes after the levels are set, because normalizing afterwards would win back part
    // of the level the dips take away, and before sends(), so the room hears the ducked pads.
    // Drums and lead are not ducked.
    sideChain(pads);
    sideChain(bass);
    const Clip wet = sends(lead, pads);

    Clip mix = drums;
    mix.mix(bass, 0);
    mix.mix(pads, 0);
    mix.mix(lead, 0);
    mix.mix(wet, 0);
    master(mix);
    return mix;
}

} // namespace roomie
