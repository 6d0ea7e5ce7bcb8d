#pragma once
// Scene and prefab files parsed once and kept between loads, so going back to a scene parses
// nothing again. The file is still read each time and a parse is reused only for text of the same
// length and 64-bit digest: an edited file (whatever its time stamp says) is parsed afresh. The
// texts themselves are not kept. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/SceneDocument.h"

namespace roomie {

class SceneDocumentCache {
public:
    struct Entry {
        std::size_t length = 0;    // of the text parsed
        std::uint64_t digest = 0;  // FNV-1a of it
        std::shared_ptr<const SceneDocument> doc;
    };

    // The document at `file` (`key` names it uniquely, `displayName` is how errors name it).
    // Throws SceneLoadError as SceneDocument::Read does; a failed parse is not kept.
    static const Entry& Get(const std::filesystem::path& file, const std::string& key, const std::string& displayName);
    static void Clear();
};

}  // namespace roomie
