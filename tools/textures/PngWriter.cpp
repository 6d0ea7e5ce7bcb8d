/*
 * Saves a canvas in a fixed order: make the folder, take the RGBA bytes, encode, decode again to
 * compare, and only then open the file. A failed check therefore leaves an existing file
 * untouched.
 */
#include "PngWriter.h"

#include "PngEncoder.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace roomie {

namespace {

// The file must give back exactly the pixels painted: a reader decodes it before it is written.
void checkRoundTrip(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& rgba, int width, int height,
                    const std::filesystem::path& path) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asks for 4 channels whatever colour type was chosen, so the result compares directly with
    // the RGBA input. The deleter frees it on the throw as well.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &channels, 4), stbi_image_free);
    // The size is tested before std::equal reads rgba.size() bytes from the decoded buffer.
    if (!pixels || w != width || h != height || !std::equal(rgba.begin(), rgba.end(), pixels.get())) {
        throw std::runtime_error("the PNG made for " + path.string() + " does not decode to its pixels");
    }
}

} // namespace

void PngWriter::write(const Canvas& canvas, const std::filesystem::path& path) {
    // A bare file name has no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const std::vector<std::uint8_t> rgba = canvas.toRgba8();
    const std::vector<std::uint8_t> png = PngEncoder::encode(rgba, canvas.width(), canvas.height());
    checkRoundTrip(png, rgba, canvas.width(), canvas.height(), path);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A failed open, write or flush leaves the stream in error, so this one test catches all
    // three.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace roomie
