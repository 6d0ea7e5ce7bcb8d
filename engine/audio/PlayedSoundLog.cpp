/*
 * Keeps a list of started clips and turns it into JSON on request. Record takes a first reading at
 * once, Settle takes the last one and freezes it, and Drain settles, reports and empties the list.
 */
#include "engine/audio/PlayedSoundLog.h"

#include <cmath>

#include "engine/audio/AudioSource.h"

namespace roomie {
namespace {

Json rounded(float v) {
    constexpr double kShown = 1e6;  // the console shows 0.3, not 0.30000001
    // The float 0.3 scales to about 300000.01, rounds to 300000 and divides back to 0.3 as a
    // double.
    return std::round(static_cast<double>(v) * kShown) / kShown;
}

}  // namespace

void PlayedSoundLog::Record(AudioSource& source, const std::string& clip, float volumeScale) {
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    Entry e;
    e.source = &source;
    e.clip = clip;
    e.volumeScale = volumeScale;
    read(e);
    entries_.push_back(std::move(e));
}

void PlayedSoundLog::read(Entry& e) const {
    AudioSource* s = e.source.get();
    // A source that has died leaves the values of the earlier reading in place.
    if (!s) return;
    e.volume = s->volume * e.volumeScale;
    e.pitch = s->pitch;
    e.path = s->object().path();
}

void PlayedSoundLog::Settle() {
    for (Entry& e : entries_)
        if (!e.settled) {
            read(e);
            e.settled = true;
        }
}

Json PlayedSoundLog::Drain() {
    Settle();
    Json out = Json::array();
    for (const Entry& e : entries_)
        out.push_back({{"clip", e.clip}, {"volume", rounded(e.volume)}, {"pitch", rounded(e.pitch)}, {"source", e.path}});
    entries_.clear();
    return out;
}

}  // namespace roomie
