/*
 * Turns JSON into animation clips and samples them into poses. The readers go from clip to track
 * to curve to value and throw a ClipError at the first mistake; FromJson catches it and hands back
 * null with the message, so no half-read clip gets out. For playback, WrapTime brings a running
 * time into the clip's range and Sample writes the curves' values at that time into the parts of a
 * pose.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>
#include <set>

#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

using Json = nlohmann::json;

constexpr float kTimeSlack = 1e-4f;  // seconds a key may sit past the clip's end (rounding in files)

// Reading fails by throwing this; the message names the item.
struct ClipError {
    std::string text;
};

// Refuses keys outside the list, so a misspelt "postion" is reported instead of leaving the part
// unanimated without a word.
void clipOnlyKeys(const Json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) throw ClipError{where + "unknown key \"" + key + "\""};
    }
}

// Returns positions, scales and rotations alike as four numbers, so one curve type can hold them;
// w is 0 for anything but a rotation.
Vector4 readValue(const Json& v, bool rotation, const std::string& where) {
    const bool sizeOk = v.is_array() && (v.size() == 3 || (rotation && v.size() == 4));
    if (!sizeOk)
        throw ClipError{where + (rotation ? "a rotation is 3 Euler angles in degrees or a quaternion [x, y, z, w]"
                                          : "a value is 3 numbers")};
    float n[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) throw ClipError{where + "expected a number, got " + v[i].dump()};
        n[i] = v[i].get<float>();
    }
    if (!rotation) return {n[0], n[1], n[2], 0};
    // The number of entries picks the form: three are Euler angles to convert, four are already a
    // quaternion.
    if (v.size() == 3) {
        const Quaternion q = math::Euler({n[0], n[1], n[2]});
        return {q.x, q.y, q.z, q.w};
    }
    const Vector4 q(n[0], n[1], n[2], n[3]);
    // Normalizing divides by the length, so a quaternion near zero is refused first. [0, 0, 0, 2]
    // has length 2 and becomes [0, 0, 0, 1].
    if (glm::length(q) < 1e-6f) throw ClipError{where + "a quaternion of length 0"};
    return glm::normalize(q);
}

AnimationCurve readCurve(const Json& keys, bool rotation, float length, const std::string& where) {
    if (!keys.is_array() || keys.empty()) throw ClipError{where + "expected a list of [time, value] keys"};
    std::vector<AnimationCurve::Key> out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + "key " + std::to_string(i + 1) + ": ";
        const Json& k = keys[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number()) throw ClipError{at + "expected [time, value]"};
        const float time = k[0].get<float>();
        // In a clip of length 1 a key at 1.00005 passes and is pulled back to 1 below, while one
        // at 1.001 is an error.
        if (time < 0 || time > length + kTimeSlack)
            throw ClipError{at + "time " + k[0].dump() + " is outside the clip (0 to " + std::to_string(length) + ")"};
        if (!out.empty() && time <= out.back().time) throw ClipError{at + "times must rise from key to key"};
        out.push_back({std::min(time, length), readValue(k[1], rotation, at)});
    }
    return AnimationCurve(std::move(out), rotation);
}

AnimationClip::Track readTrack(const Json& t, float length, std::size_t index) {
    // Names the track by its number, counted from 1, until its path has been read and can name it
    // better.
    std::string where = "track " + std::to_string(index + 1) + ": ";
    if (!t.is_object()) throw ClipError{where + "expected an object"};
    if (!t.contains("path") || !t["path"].is_string()) throw ClipError{where + "needs a \"path\" (\"\" for the root)"};
    AnimationClip::Track track;
    track.path = t["path"].get<std::string>();
    where = "track \"" + track.path + "\": ";
    clipOnlyKeys(t, {"path", "position", "rotation", "scale"}, where);
    if (t.contains("position")) track.position = readCurve(t["position"], false, length, where + "position ");
    if (t.contains("rotation")) track.rotation = readCurve(t["rotation"], true, length, where + "rotation ");
    if (t.contains("scale")) track.scale = readCurve(t["scale"], false, length, where + "scale ");
    // readCurve refuses an empty key list, so a track without channels had none of the three keys.
    if (track.channels() == 0) throw ClipError{where + "animates nothing (no position, rotation or scale)"};
    return track;
}

std::shared_ptr<AnimationClip> read(const Json& data) {
    if (!data.is_object()) throw ClipError{"a clip is a JSON object"};
    clipOnlyKeys(data, {"length", "loop", "tracks"}, "");
    // The order of the tests matters: on a const Json, [] may only be used for a key that exists,
    // so contains comes first.
    if (!data.contains("length") || !data["length"].is_number() || data["length"].get<float>() <= 0)
        throw ClipError{"\"length\" must be a number of seconds above 0"};
    const float length = data["length"].get<float>();
    const bool loop = data.value("loop", false);
    if (data.contains("loop") && !data["loop"].is_boolean()) throw ClipError{"\"loop\" must be true or false"};
    if (!data.contains("tracks") || !data["tracks"].is_array()) throw ClipError{"\"tracks\" must be a list"};
    std::vector<AnimationClip::Track> tracks;
    std::set<std::string> paths;
    for (std::size_t i = 0; i < data["tracks"].size(); ++i) {
        AnimationClip::Track t = readTrack(data["tracks"][i], length, i);
        // insert reports false when the path is already in the set. The root's empty path counts
        // like the others, so it too can have only one track.
        if (!paths.insert(t.path).second) throw ClipError{"track \"" + t.path + "\" appears twice"};
        tracks.push_back(std::move(t));
    }
    return std::make_shared<AnimationClip>(length, loop, std::move(tracks));
}

}  // namespace

// Combines one bit for each curve that has keys: a track with position and scale gives kPosition |
// kScale, and 0 means it animates nothing.
std::uint8_t AnimationClip::Track::channels() const {
    return static_cast<std::uint8_t>((position.empty() ? 0 : kPosition) | (rotation.empty() ? 0 : kRotation) |
                                     (scale.empty() ? 0 : kScale));
}

AnimationClip::AnimationClip(float length, bool loop, std::vector<Track> tracks)
    : length_(length > 0 ? length : 1), loop_(loop), tracks_(std::move(tracks)) {}

// Returns null with `error` set on failure and leaves `error` alone on success. The second catch
// covers exceptions of the JSON library itself, such as a value of the wrong type.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data, std::string& error) {
    try {
        return read(data);
    } catch (const ClipError& e) {
        error = e.text;
    } catch (const Json::exception& e) {
        error = e.what();
    }
    return nullptr;
}

void AnimationClip::RegisterLoader() {
    Assets::RegisterLoader<AnimationClip>(
        {".json"}, [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Asset> {
            Json data;
            if (!AssetFile::ReadJson(file, data, error)) return nullptr;
            return FromJson(data, error);
        });
}

float AnimationClip::WrapTime(double seconds, bool looping) const {
    if (looping) {
        // fmod keeps the sign of its input, so negative times need the length added. With a length
        // of 2, 5 gives 1, -0.5 gives 1.5 and exactly 4 gives 0. Without looping, 5 stops at 2 and
        // -0.5 at 0.
        double t = std::fmod(seconds, static_cast<double>(length_));
        if (t < 0) t += length_;
        return static_cast<float>(t);
    }
    return static_cast<float>(seconds < 0 ? 0 : (seconds > length_ ? length_ : seconds));
}

// partOfTrack holds, for each track, the index of its part in the pose; a negative index or a
// missing entry skips the track. Other indices must exist in the pose. The time goes to the curves
// as it is, so callers wrap it first.
void AnimationClip::Sample(float t, const std::vector<int>& partOfTrack, Pose& pose) const {
    for (std::size_t i = 0; i < tracks_.size() && i < partOfTrack.size(); ++i) {
        const int part = partOfTrack[i];
        if (part < 0) continue;
        const Track& track = tracks_[i];
        PartPose& p = pose[static_cast<std::size_t>(part)];
        // Only channels with keys are written. The others keep what the pose held before, so the
        // caller has to fill it with sensible values first.
        if (!track.position.empty()) p.position = track.position.EvaluateVector(t);
        if (!track.rotation.empty()) p.rotation = track.rotation.EvaluateRotation(t);
        if (!track.scale.empty()) p.scale = track.scale.EvaluateVector(t);
    }
}

}  // namespace roomie
