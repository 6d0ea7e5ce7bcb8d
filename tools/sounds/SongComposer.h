#pragma once

#include "Clip.h"
#include "DrumKit.h"
#include "DrumPattern.h"
#include "Chord.h"
#include "Note.h"
#include "SongStyle.h"

#include <vector>

namespace roomie {

// Turns a song style into a seamless loop: composes the parts, renders them on separate
// buses, adds echo and reverb, side-chains for the dance tracks, and masters to the music
// level. Every tail that rings past the end is wrapped onto the start, and every effect is
// run around the loop twice, so the last sample flows into the first.
class SongComposer {
public:
    explicit SongComposer(SongStyle style);

    Clip compose() const;

    static constexpr double kMusicRmsDb = -18.0;   // dBFS
    static constexpr double kLimiterKneeDb = -6.0; // dBFS
    static constexpr double kCeilingDb = -1.0;     // dBFS

private:
    double stepFrames() const;
    std::size_t totalFrames() const;
    std::ptrdiff_t frameAt(double step) const;
    std::vector<Chord> chordsPerBar() const;

    Clip renderPart(const std::vector<Note>& notes, const Patch& patch, double gate, std::uint64_t seed) const;
    Clip renderDrums() const;
    std::vector<Note> chordNotes(const std::vector<std::vector<int>>& voicings) const;
    std::vector<Note> arpNotes(const std::vector<std::vector<int>>& voicings) const;
    void sideChain(Clip& bus) const;
    Clip sends(const Clip& lead, const Clip& pads) const;
    void master(Clip& mix) const;

    SongStyle style_;
};

} // namespace roomie
