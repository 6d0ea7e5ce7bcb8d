#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_image.h>

#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PngFile.h"

namespace roomie {
namespace {

std::uint64_t nextUid() {
    static std::uint64_t counter = 0;
    return ++counter;
}

struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads the file into bottom-up RGBA rows; touches nothing shared, so it may run on a worker thread.
std::shared_ptr<DecodedPicture> decodePicture(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return nullptr;
    }
    // Files store the top row first; the engine keeps rows bottom-up.
    auto picture = std::make_shared<DecodedPicture>();
    picture->width = w;
    picture->height = h;
    picture->rgba.resize(static_cast<std::size_t>(w) * h * 4);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&picture->rgba[(h - 1 - y) * row], data + y * row, row);
    stbi_image_free(data);
    return picture;
}

std::shared_ptr<Texture> fromPicture(DecodedPicture& picture) {
    auto t = std::make_shared<Texture>();
    t->SetPixels(picture.width, picture.height, std::move(picture.rgba));
    return t;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void Texture::Reflect(Reflector<Texture>& r) {
    ROOMIE_FIELDS(r, wrapMode, filterMode, mipmaps);
    r.property("width", &Texture::width);
    r.property("height", &Texture::height);
    // The asset's loader comes with its registration.
    Assets::RegisterDecoder<Texture>(
        {".png", ".jpg"},
        [](const std::filesystem::path& file, std::string& error) -> Assets::Decoded { return decodePicture(file, error); },
        [](Assets::Decoded decoded, std::string&) -> std::shared_ptr<Asset> {
            return fromPicture(*std::static_pointer_cast<DecodedPicture>(decoded));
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
    const auto picture = decodePicture(file, error);
    return picture ? fromPicture(*picture) : nullptr;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    ++revision_;
    markRows(0, height_ - 1);
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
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
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Blit(int x, int y, int w, int h, const std::uint8_t* rgba) {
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
    std::vector<std::uint8_t> topDown(pixels_.size());
    for (int y = 0; y < height_; ++y) std::memcpy(&topDown[(height_ - 1 - y) * stride], &pixels_[y * stride], stride);
    return PngFile::Write(path, width_, height_, topDown.data(), error);
}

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
