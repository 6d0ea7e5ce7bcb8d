/*
 * Encodes the pixels to PNG in memory, writes the bytes to a temporary file and renames that onto
 * the target. Write drives the steps in this order, so the target stays untouched until the
 * rename. A step that fails leaves its reason in `error`, and from the file write on it also
 * removes the temporary file.
 */
#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace roomie {
namespace {

namespace fs = std::filesystem;

void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Each call stands before `&& ok`, so the flush, the sync and above all the close still run after
// an earlier failure.
bool writeAll(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot create '" + path + "': " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    // Copied before fclose, which may set errno itself.
    const int savedErrno = errno;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write '" + path + "': " + std::strerror(savedErrno ? savedErrno : errno);
    return ok;
}

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        error = "'" + path + "' exists and is not a regular file";
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4) || png.empty()) {
        error = "cannot encode a " + std::to_string(width) + " x " + std::to_string(height) + " PNG";
        return false;
    }
    // Beside the target, so the rename stays within one folder; the process id keeps two processes
    // writing the same path apart.
    const std::string temporary = path + ".partial-" + std::to_string(getpid());
    if (!writeAll(temporary, png, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot move the image into '" + path + "': " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace roomie
