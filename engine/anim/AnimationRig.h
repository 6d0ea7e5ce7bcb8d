#pragma once
// The parts of a rig that a set of clips animates, found by path under the animated root, with
// the pose each had when first bound (its rest pose). A clip that leaves a bound part out poses it
// at rest, so states that animate different parts still blend and switch cleanly. Only channels
// some clip animates are ever written: the rest stays free for tweens, physics and game code.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PartPose.h"
#include "engine/core/Handle.h"

namespace roomie {

class Transform;

class AnimationRig {
public:
    // Finds the parts of every clip under `root`; a path that names nothing is warned about once
    // (`who` says which player) and left out.
    void Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const std::string& who);
    void Clear();
    bool bound() const { return bound_; }
    std::size_t partCount() const { return parts_.size(); }

    // Pose entry of each of the clip's tracks (-1 where its part is missing); empty for a clip
    // that was not bound.
    const std::vector<int>& PartsOf(const AnimationClip& clip) const;
    // Every bound part at rest.
    void RestPose(Pose& out) const;
    // Writes the bound channels of each part that still exists.
    void Write(const Pose& pose) const;

private:
    struct Part {
        std::string path;
        Ref<Transform> transform;
        PartPose rest;
        std::uint8_t channels = 0;
    };
    int partIndex(Transform& root, const std::string& path, const std::string& who);

    bool bound_ = false;
    std::vector<Part> parts_;
    std::unordered_map<const AnimationClip*, std::vector<int>> tracks_;
    std::unordered_map<std::string, PartPose> restByPath_;  // kept across binds: rest is the first pose
    std::unordered_set<std::string> warned_;
};

}  // namespace roomie
