/*
 * Serves a picture's pixels from memory and fills that memory again from a source when it has been
 * emptied. The source is either a file to decode or a callback that redraws the parts over a clear
 * colour. Reads go through pixels(), which picks the source; ReleasePixels empties the buffer only
 * while one is set. Writes drop the source through keepInMemory, except that a Blit into a
 * redrawable picture keeps it. A write that lands raises the revision and widens the dirty rows,
 * which tell an uploader what to send.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PngFile.h"

namespace roomie {
namespace {

std::uint64_t nextUid() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Clamps first, since casting a float beyond a byte's range is undefined, and adds 0.5 so the cast
// rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void Texture::Reflect(Reflector<Texture>& r) {
    ROOMIE_FIELDS(r, wrapMode, filterMode, mipmaps);
    r.property("width", &Texture::width);
    r.property("height", &Texture::height);
    // The asset's loader comes with its registration.
    Assets::RegisterLoader<Texture>({".png", ".jpg"}, [](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<Asset>(FromFile(file, error));
    });
}

Texture::Texture() : uid_(nextUid()) {}

Texture::Texture(int width, int height, Color fill) : uid_(nextUid()) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const std::uint8_t c[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], c, 4);
    markRows(0, height_ - 1);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.string().c_str(), &w, &h, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return nullptr;
    }
    if (w <= 0 || h <= 0) {
        error = "the picture is empty";
        return nullptr;
    }
    // Only the header has been read so far: the size is known, and the empty pixels_ sends the
    // first pixels() call to file_.
    auto t = std::make_shared<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->file_ = file;
    t->markRows(0, h - 1);
    return t;
}

std::shared_ptr<Texture> Texture::Rebuilt(int width, int height, Color clear, Parts parts) {
    auto t = std::make_shared<Texture>();
    t->width_ = std::max(width, 0);
    t->height_ = std::max(height, 0);
    t->parts_ = std::move(parts);
    t->patchesHoldAll_ = true;
    const std::uint8_t c[4] = {toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a)};
    std::memcpy(t->clear_, c, 4);
    t->markRows(0, t->height_ - 1);
    return t;
}

bool Texture::ForEachPart(const PartSink& put) const {
    if (!parts_) return false;
    parts_(put);
    return true;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (pixelsInMemory()) return pixels_;
    if (parts_) {
        // What the parts make already holds every patch.
        pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
        for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], clear_, 4);
        parts_([this](int x, int y, int w, int h, const std::uint8_t* rgba) {
            for (int row = 0; row < h; ++row)
                std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * width_ + x) * 4],
                            rgba + static_cast<std::size_t>(row) * w * 4, static_cast<std::size_t>(w) * 4);
        });
        ClearPatches();
        return pixels_;
    }
    std::string error;
    bool decoded = false;
    if (decoding_) {
        // Moved out so that decoding_ is null from here on: a job's result is taken once, and
        // prefetching() turns false.
        const auto job = std::move(decoding_);
        decoded = PictureDecoder::Take(*job, pixels_, error);
    } else {
        decoded = PictureDecoder::Decode(file_, width_, height_, pixels_, error);
    }
    if (!decoded) {
        // Shown transparent rather than as garbage; the header was fine, the data is not.
        Log::Error("texture '" + file_.string() + "' cannot be decoded: " + error);
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        // Without a file ReleasePixels refuses, so the blank pixels stay and the failed decode is
        // not repeated and logged at every read.
        file_.clear();
    }
    return pixels_;
}

void Texture::Prefetch() const {
    if (decoding_ || file_.empty() || parts_ || pixelsInMemory()) return;
    decoding_ = PictureDecoder::Start(file_, width_, height_);
}

void Texture::DropPrefetch() const {
    if (!decoding_) return;
    PictureDecoder::Cancel(*decoding_);
    decoding_.reset();
}

bool Texture::ReleasePixels() const {
    if ((file_.empty() && !parts_) || pixels_.empty()) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    return true;
}

void Texture::keepInMemory() {
    // Has to come before the sources are dropped, or a released picture would have nothing left to
    // be read from.
    pixels();
    file_.clear();
    parts_ = nullptr;
    ClearPatches();
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    DropPrefetch();
    file_.clear();
    parts_ = nullptr;
    ClearPatches();
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    // A short buffer is filled up with zeros and a long one cut, so its size matches the width and
    // height that the indexing relies on.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    ++revision_;
    markRows(0, height_ - 1);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    keepInMemory();
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    ++revision_;
    markRows(y, y);
}

Color Texture::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels()[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// An ordinary picture is first brought into memory for good. A redrawable one gets a clipped patch
// while its pixels are out, and is written in place, keeping its callback, while they are in.
void Texture::Blit(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (!parts_) {
        keepInMemory();
    } else if (!pixelsInMemory()) {
        // The parts make every blit again, so this one only needs to reach the renderer.
        const int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
        if (x1 <= x0 || y1 <= y0) return;
        Patch p{x0, y0, x1 - x0, y1 - y0, std::vector<std::uint8_t>(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4)};
        // The source offset skips what was clipped: at x = -2 with w = 5 in a wider picture, x0 is
        // 0 and x1 is 3, so each row copies 3 pixels from source column 2 on.
        for (int row = 0; row < p.h; ++row)
            std::memcpy(&p.rgba[static_cast<std::size_t>(row) * p.w * 4],
                        rgba + (static_cast<std::size_t>(y0 - y + row) * w + (x0 - x)) * 4, static_cast<std::size_t>(p.w) * 4);
        patches_.push_back(std::move(p));
        ++revision_;
        markRows(y0, y1 - 1);
        return;
    }
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            std::memcpy(&pixels_[(static_cast<std::size_t>(ty) * width_ + tx) * 4],
                        rgba + (static_cast<std::size_t>(row) * w + col) * 4, 4);
        }
    }
    ++revision_;
    markRows(std::max(y, 0), std::min(y + h - 1, height_ - 1));
}

bool Texture::SavePng(const std::string& path, std::string& error) const {
    if (width_ == 0 || height_ == 0) {
        error = "the texture is empty";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const auto& px = pixels();
    std::vector<std::uint8_t> topDown(px.size());
    // Row 0 is the bottom in memory but the top in the file: with height 3, rows 0, 1, 2 land at
    // 2, 1, 0.
    for (int y = 0; y < height_; ++y) std::memcpy(&topDown[(height_ - 1 - y) * stride], &px[y * stride], stride);
    return PngFile::Write(path, width_, height_, topDown.data(), error);
}

// The first note of a new frame replaces the old level and later ones can only lower it: 3, 1, 2
// in one frame leaves 1.
void Texture::NoteFinestLevel(int level, unsigned frame) const {
    if (finestFrame_ != frame) {
        finestFrame_ = frame;
        finestLevel_ = level;
    } else {
        finestLevel_ = std::min(finestLevel_, level);
    }
}

// Keeps one range, not a list: rows 10..20 and then 50..60 give 10..60. A minimum above the
// maximum means no row is dirty, and an empty range passed in, as for a picture of height 0,
// changes nothing.
void Texture::markRows(int y0, int y1) {
    if (y1 < y0) return;
    if (dirtyMax_ < dirtyMin_) {
        dirtyMin_ = y0;
        dirtyMax_ = y1;
    } else {
        dirtyMin_ = std::min(dirtyMin_, y0);
        dirtyMax_ = std::max(dirtyMax_, y1);
    }
}

}  // namespace roomie
