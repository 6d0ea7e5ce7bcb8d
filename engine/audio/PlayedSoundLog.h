#pragma once
// Every clip started since the console last asked: sources and one-shots alike. An entry is read
// again at the end of its frame, so a sound started before its object was moved (a one-shot
// parented under its service) shows the object's final path and the final volume and pitch.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class AudioSource;

class PlayedSoundLog {
public:
    static constexpr std::size_t kMaxEntries = 4096;  // unread entries beyond this drop the oldest

    void Record(AudioSource& source, const std::string& clip, float volumeScale);
    // Re-reads this frame's entries from their sources (those still alive) and freezes them.
    void Settle();
    // [{clip, volume, pitch, source}] since the last call.
    Json Drain();

private:
    struct Entry {
        Ref<AudioSource> source;
        std::string clip;
        float volumeScale = 1;
        float volume = 1;
        float pitch = 1;
        std::string path;
        bool settled = false;
    };
    void read(Entry& e) const;

    std::vector<Entry> entries_;
};

}  // namespace roomie
