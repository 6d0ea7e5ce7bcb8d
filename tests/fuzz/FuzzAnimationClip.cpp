// An animation clip file: read as the asset loader reads it, then sampled across its length.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/data/AssetFile.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteScratch("Clip.anim.json", data, size);
    Json j;
    std::string error;
    if (!AssetFile::ReadJson(file, j, error)) return 0;
    const auto clip = AnimationClip::FromJson(j, error);
    if (!clip) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Sampled before, across and past its length, looping and not.
    std::vector<int> partOfTrack;
    for (std::size_t i = 0; i < clip->tracks().size(); ++i) partOfTrack.push_back(static_cast<int>(i));
    Pose pose(clip->tracks().size());
    for (double t : {-1.0, 0.0, 0.37, 1.0, 1e6}) {
        clip->Sample(clip->WrapTime(t, true), partOfTrack, pose);
        clip->Sample(clip->WrapTime(t, false), partOfTrack, pose);
    }
    return 0;
}
