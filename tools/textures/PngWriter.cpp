#include "PngWriter.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace roomie {

namespace {
constexpr int kChannels = 4; // RGBA
}

void PngWriter::write(const Canvas& canvas, const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const std::vector<std::uint8_t> bytes = canvas.toRgba8();
    const int stride = canvas.width() * kChannels;
    if (stbi_write_png(path.string().c_str(), canvas.width(), canvas.height(), kChannels, bytes.data(), stride) == 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace roomie
