// The reader every JSON asset file goes through (scene files, materials, sprites, animation):
// it parses or refuses with an error, within its depth limit, and its error stays short.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/AssetFile.h"
#include "engine/data/SceneDocument.h"
#include "engine/data/SceneLoadError.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

namespace {
// Far more than a message with a bounded quote of the value needs.
constexpr std::size_t kMaxErrorLength = 4096;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteScratch("Asset.json", data, size);
    Json j;
    std::string error;
    const bool read = AssetFile::ReadJson(file, j, error);
    if (!read && (error.empty() || error.size() > kMaxErrorLength)) std::abort();

    // The same text through the in-memory entry must agree with the file's.
    bool parsed = true;
    try {
        const SceneDocument doc = SceneDocument::Parse(std::string(reinterpret_cast<const char*>(data), size), "Asset.json");
        if (read && doc.json() != j) std::abort();
    } catch (const SceneLoadError& e) {
        parsed = false;
        if (std::string(e.what()).size() > kMaxErrorLength) std::abort();
    }
    if (parsed != read) std::abort();
    return 0;
}
