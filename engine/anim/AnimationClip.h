#pragma once
// A clip: keyframes of local position, rotation and scale for parts named by their path under the
// animated root ("" is the root itself, "Body/ArmL" a descendant). Loaded from JSON
// (assets/anim/clips/*.json, format in docs/animation.md).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/PartPose.h"
#include "engine/data/Asset.h"

namespace roomie {

class AnimationClip : public Asset {
public:
    enum Channel : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

    struct Track {
        std::string path;
        AnimationCurve position;
        AnimationCurve rotation;
        AnimationCurve scale;
        std::uint8_t channels() const;
    };

    // Null and `error` naming the item ("track \"Body\": key 2: ...") when the data is wrong.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data, std::string& error);
    // Makes clips loadable by path (".json" under an asset folder).
    static void RegisterLoader();

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    // The clip's time at `seconds` of playing: wrapped when looping, else held at the ends.
    float WrapTime(double seconds, bool looping) const;
    // Writes the animated channels at clip time `seconds` into `pose`; `partOfTrack[i]` is the pose
    // entry of track i, or -1 for a track whose part is missing.
    void Sample(float seconds, const std::vector<int>& partOfTrack, Pose& pose) const;

    // Built in code (tests, tools).
    AnimationClip(float length, bool loop, std::vector<Track> tracks);
    AnimationClip() = default;

private:
    float length_ = 1;  // seconds
    bool loop_ = false;
    std::vector<Track> tracks_;
};

}  // namespace roomie
