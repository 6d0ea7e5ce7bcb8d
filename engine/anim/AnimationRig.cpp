/*
 * Resolves the track paths of several clips to transforms and writes finished poses back to them.
 * Bind builds one part list shared by all the clips, and for each clip a table from track to part
 * index. Poses follow the order of that part list, so a pose built before a new Bind may no longer
 * line up.
 */
#include "engine/anim/AnimationRig.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace roomie {

// Rest poses and the record of warned paths are kept. Parts may stand in an animated pose at the
// next Bind, and reading them again would take that pose for rest.
void AnimationRig::Clear() {
    parts_.clear();
    tracks_.clear();
    bound_ = false;
}

// Tracks of different clips with the same path share one entry, which is what lets their states
// blend.
int AnimationRig::partIndex(Transform& root, const std::string& path, const std::string& who) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].path == path) return static_cast<int>(i);
    SceneObject* found = path.empty() ? &root.object() : ObjectPath::FindUnder(root.object(), path);
    if (!found) {
        if (warned_.insert(path).second)
            Log::Warning(who + ": no part \"" + path + "\" under '" + root.object().path() + "' to animate");
        return -1;
    }
    Transform& t = found->transform();
    auto rest = restByPath_.find(path);
    if (rest == restByPath_.end())
        rest = restByPath_.emplace(path, PartPose{t.localPosition(), t.localRotation(), t.localScale()}).first;
    parts_.push_back({path, Ref<Transform>(&t), rest->second, 0});
    return static_cast<int>(parts_.size() - 1);
}

void AnimationRig::Bind(Transform& root, const std::vector<const AnimationClip*>& clips, const std::string& who) {
    Clear();
    for (const AnimationClip* clip : clips) {
        std::vector<int>& map = tracks_[clip];
        for (const AnimationClip::Track& track : clip->tracks()) {
            const int part = partIndex(root, track.path, who);
            // The mask is the union over all clips: one clip moving a part (1) and another turning
            // it (2) give 3, so both channels are written whichever clip plays.
            if (part >= 0) parts_[static_cast<std::size_t>(part)].channels |= track.channels();
            // Missing parts are recorded as -1 too, since the table is indexed by track.
            map.push_back(part);
        }
    }
    bound_ = true;
}

const std::vector<int>& AnimationRig::PartsOf(const AnimationClip& clip) const {
    static const std::vector<int> none;
    const auto it = tracks_.find(&clip);
    return it == tracks_.end() ? none : it->second;
}

void AnimationRig::RestPose(Pose& out) const {
    out.resize(parts_.size());
    for (std::size_t i = 0; i < parts_.size(); ++i) out[i] = parts_[i].rest;
}

void AnimationRig::Write(const Pose& pose) const {
    for (std::size_t i = 0; i < parts_.size() && i < pose.size(); ++i) {
        Transform* t = parts_[i].transform.get();
        if (!t) continue;
        const std::uint8_t c = parts_[i].channels;
        if (c & AnimationClip::kPosition) t->localPosition(pose[i].position);
        if (c & AnimationClip::kRotation) t->localRotation(pose[i].rotation);
        if (c & AnimationClip::kScale) t->localScale(pose[i].scale);
    }
}

}  // namespace roomie
