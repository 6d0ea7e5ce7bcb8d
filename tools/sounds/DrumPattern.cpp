/*
 * Turns a groove and a bar number into a list of drum hits. Patterns are strings in which the
 * position of a character is the step and the character sets the loudness. A bar starts from the
 * groove's main lanes, may have its last beat replaced by a fill, and may gain a crash. Hits come
 * out lane by lane with fill and crash at the end, so the list is not sorted by step.
 */
#include "DrumPattern.h"

#include <algorithm>

namespace roomie {

namespace {
constexpr int kPhraseBars = 4;
constexpr int kSectionBars = 8;
// A bar has 16 steps, four to a beat, so the last beat covers steps 12 to 15.
constexpr int kFillStart = 12;   // step where fills take over the last beat
constexpr double kAccent = 1.0;
constexpr double kNormal = 0.72;
constexpr double kGhost = 0.3;
constexpr double kCrashTop = 0.55;     // the loop's downbeat
constexpr double kCrashMiddle = 0.4;

// Any other character counts as a rest, and addLane skips hits of zero velocity.
double velocityOf(char c) {
    switch (c) {
    case 'X': return kAccent;
    case 'x': return kNormal;
    case 'g': return kGhost;
    default: return 0.0;
    }
}
} // namespace

DrumPattern::DrumPattern(Groove groove) : groove_(groove) {}

void DrumPattern::addLane(const Lane& lane, std::vector<DrumHit>& out) {
    for (int i = 0; i < static_cast<int>(lane.steps.size()); ++i) {
        const double v = velocityOf(lane.steps[static_cast<std::size_t>(i)]);
        if (v > 0.0) {
            out.push_back({i, lane.drum, v});
        }
    }
}

std::vector<DrumPattern::Lane> DrumPattern::mainLanes(int index) const {
    // Bars count from 0, so the varied kick patterns fall on the second and fourth bar of a
    // phrase.
    const bool odd = index % 2 == 1;
    switch (groove_) {
    case Groove::Pop:
        return {{Drum::Kick, odd ? "X.....x.X.x....." : "X.....x.X......."},
                {Drum::Snare, "....X.......X..."},
                {Drum::HatClosed, "x.X.x.X.x.X.x.X."},
                {Drum::Shaker, "..g...g...g...g."}};
    case Groove::Bounce:
        return {{Drum::Kick, "X..x..X...X..x.."},
                {Drum::Snare, "....X.......X..."},
                {Drum::Clap, "....x.......x..."},
                {Drum::HatClosed, "XgxgXgxgXgxgXgxg"}};
    case Groove::Chill:
        return {{Drum::Kick, odd ? "X.....g...X...g." : "X.........X....."},
                {Drum::Rim, "....X.......X..g"},
                {Drum::HatClosed, "x.xgx.xgx.xgx.xg"},
                {Drum::Shaker, "g.g.g.g.g.g.g.g."}};
    case Groove::Funk:
        return {{Drum::Kick, odd ? "X..x...x..X..x.." : "X..x...x..X....."},
                {Drum::Snare, "....X..g.g..X..g"},
                {Drum::HatClosed, "XxgxXxgxXxgxXxg."},
                {Drum::HatOpen, "...............x"}};
    case Groove::House:
        return {{Drum::Kick, "X...X...X...X..."},
                {Drum::Clap, "....X.......X..."},
                {Drum::HatClosed, "g.g.g.g.g.g.g.g."},
                {Drum::HatOpen, "..X...X...X...X."},
                {Drum::Shaker, "gggggggggggggggg"}};
    case Groove::Electro:
        return {{Drum::Kick, odd ? "X...X...X...X.x." : "X...X...X...X..."},
                {Drum::Snare, "....X.......X..."},
                {Drum::Clap, "....X.......X..."},
                {Drum::HatClosed, "xxXxxxXxxxXxxxXx"},
                {Drum::HatOpen, "..x...x...x...x."}};
    case Groove::Garage:
        return {{Drum::Kick, odd ? "X...X...X...X.g." : "X...X...X...X..."},
                {Drum::Clap, "....X.......X..."},
                {Drum::Rim, "..x..x....x..x.."},
                {Drum::HatClosed, "x.x.x.x.x.x.x.x."},
                {Drum::HatOpen, "..X...X...X...X."},
                {Drum::TomHigh, odd ? "...........g...." : "................"}};
    }
    return {};
}

// Fill strings stay silent before step 12, because bar clears the groove only from there on; an
// earlier hit would sound on top of it.
std::vector<DrumPattern::Lane> DrumPattern::fillLanes(bool big) const {
    const bool dance = groove_ == Groove::House || groove_ == Groove::Electro || groove_ == Groove::Garage;
    if (dance) {
        return big ? std::vector<Lane>{{Drum::Snare, "............xxXX"}, {Drum::Kick, "............X..."}}
                   : std::vector<Lane>{{Drum::Snare, "............g.xX"}, {Drum::Kick, "............X..."}};
    }
    if (big) {
        return {{Drum::Snare, "............x.X."}, {Drum::TomHigh, ".............x.."}, {Drum::TomLow, "...............X"}};
    }
    return {{Drum::Snare, "............X.gx"}, {Drum::Kick, "..............x."}};
}

std::vector<DrumHit> DrumPattern::bar(int index, int totalBars) const {
    std::vector<DrumHit> out;
    // True for bars 3, 7, 11 and so on.
    const bool phraseEnd = index % kPhraseBars == kPhraseBars - 1;
    // Only picks the size of a fill, so it has no effect outside a phrase end. Bar 7 gets the big
    // fill, and so does bar 11 when the piece has 12 bars; a last bar 9 of 10 gets none.
    const bool sectionEnd = index % kSectionBars == kSectionBars - 1 || index == totalBars - 1;
    for (const Lane& lane : mainLanes(index)) {
        addLane(lane, out);
    }
    if (phraseEnd) {
        // The turnaround owns the last beat: drop what the groove had there.
        std::erase_if(out, [](const DrumHit& h) { return h.step >= kFillStart && h.drum != Drum::HatClosed; });
        for (const Lane& lane : fillLanes(sectionEnd)) {
            addLane(lane, out);
        }
    }
    // Lands on bars 0, 8, 16 and so on; bar 0 is also where the loop restarts, hence its stronger
    // crash.
    if (index % kSectionBars == 0) {
        out.push_back({0, Drum::Crash, index == 0 ? kCrashTop : kCrashMiddle});
    }
    return out;
}

std::vector<int> DrumPattern::kickSteps() const {
    std::vector<int> steps;
    // Bar 0 stands for the whole groove, so extra kicks in odd bars are left out. For Pop this
    // gives steps 0, 6 and 8.
    for (const Lane& lane : mainLanes(0)) {
        if (lane.drum != Drum::Kick) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(lane.steps.size()); ++i) {
            // Ghost kicks at 0.3 stay below this limit and cause no ducking.
            if (velocityOf(lane.steps[static_cast<std::size_t>(i)]) >= kNormal) {
                steps.push_back(i);
            }
        }
    }
    return steps;
}

} // namespace roomie
