/*
 * Packs pictures and raw blocks into page textures and can redraw a page from records of what went
 * into it. Place and Allocate both ask reserve for room, blit into the page and record the
 * rectangle, in placed_ by texture uid or in blocks_. When a page is needed whole again, its
 * callback runs parts, which replays those records. Whatever is blitted into a page therefore has
 * to be recorded too, or it is gone after the next rebuild.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_rect_pack.h>

namespace roomie {
namespace {

constexpr int kWhiteSide = 8;  // pixels of the plain-colour block

// The picture plus its edge pixels repeated outward, so filtering never reads a neighbour.
std::vector<std::uint8_t> padded(const Texture& t, int pad) {
    const int w = t.width(), h = t.height();
    const int pw = w + 2 * pad, ph = h + 2 * pad;
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(pw) * ph * 4);
    const auto& src = t.pixels();
    for (int row = 0; row < ph; ++row) {
        // Clamping the source index does the repeating: with pad 4 and w 10, columns 0..4 read
        // source column 0 and columns 13..17 read column 9. The picture must be at least 1 x 1.
        const int sy = std::clamp(row - pad, 0, h - 1);
        for (int col = 0; col < pw; ++col) {
            const int sx = std::clamp(col - pad, 0, w - 1);
            std::memcpy(&buf[(static_cast<std::size_t>(row) * pw + col) * 4], &src[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
        }
    }
    return buf;
}

}  // namespace

// Held by pointer because it must not move: the packer's context points into itself and into
// nodes, so both have to stay put while pages_ grows.
struct TextureAtlas::Page {
    std::shared_ptr<Texture> texture;
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

TextureAtlas& TextureAtlas::Shared() {
    static TextureAtlas atlas;
    return atlas;
}

TextureAtlas::TextureAtlas() = default;

const Texture& TextureAtlas::page(int i) const { return *pages_[i]->texture; }
TextureAtlas::~TextureAtlas() = default;

bool TextureAtlas::reserve(int w, int h, int& page, int& x, int& y) {
    // The first round tries the pages there are and adds one when none has room; the second finds
    // the room in it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            stbrp_rect r{};
            r.w = w;
            r.h = h;
            if (stbrp_pack_rects(&pages_[i]->context, &r, 1) && r.was_packed) {
                page = static_cast<int>(i);
                x = r.x;
                y = r.y;
                return true;
            }
        }
        if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
        auto p = std::make_unique<Page>();
        const int index = static_cast<int>(pages_.size());
        // The callback holds this atlas and the page's index, so the atlas has to outlive any
        // reading of its page textures.
        p->texture = Texture::Rebuilt(kPageSize, kPageSize, Color(1, 1, 1, 0),
                                      [this, index](const Texture::PartSink& put) { parts(index, put); });
        p->texture->wrapMode = TextureWrap::Clamp;
        p->texture->mipmaps = false;  // the UI draws its pictures and glyphs at about their own size
        p->nodes.resize(kPageSize);
        stbrp_init_target(&p->context, kPageSize, kPageSize, p->nodes.data(), static_cast<int>(p->nodes.size()));
        pages_.push_back(std::move(p));
    }
    return false;
}

AtlasRegion TextureAtlas::region(int page, int x, int y, int w, int h) const {
    const float s = 1.0f / kPageSize;
    return {pages_[page]->texture.get(), {x * s, y * s, w * s, h * s}};
}

void TextureAtlas::parts(int page, const Texture::PartSink& put) const {
    for (const auto& [uid, e] : placed_) {
        if (e.page != page) continue;
        const int pw = e.w + 2 * kPadding, ph = e.h + 2 * kPadding;
        if (!e.padded.empty()) {
            put(e.x, e.y, pw, ph, e.padded.data());
        } else if (auto source = e.source.lock(); source && source->width() == e.w && source->height() == e.h) {
            put(e.x, e.y, pw, ph, padded(*source, kPadding).data());
            // Released at once, so a rebuild does not pile up the decoded pixels of every file
            // picture in the page.
            source->ReleasePixels();
        }
    }
    for (const Block& b : blocks_)
        if (b.page == page) put(b.x, b.y, b.w, b.h, b.rgba.data());
}

bool TextureAtlas::upToDate(const Entry& e, const Texture& texture) {
    return e.page >= 0 && e.revision == texture.revision() && e.w == texture.width() && e.h == texture.height();
}

bool TextureAtlas::Holds(const Texture& texture) const {
    const auto it = placed_.find(texture.uid());
    return it != placed_.end() && upToDate(it->second, texture);
}

std::optional<AtlasRegion> TextureAtlas::Place(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    Entry& e = placed_[texture.uid()];
    if (upToDate(e, texture)) return region(e.page, e.x + kPadding, e.y + kPadding, w, h);
    // A change at the same size is painted over the old rectangle. A new size needs a new
    // rectangle, and the packer cannot take the old one back, so that room stays used.
    if (e.page < 0 || e.w != w || e.h != h) {
        int page = 0, x = 0, y = 0;
        if (!reserve(w + 2 * kPadding, h + 2 * kPadding, page, x, y)) {
            placed_.erase(texture.uid());
            return std::nullopt;
        }
        e.page = page;
        e.x = x;
        e.y = y;
        e.w = w;
        e.h = h;
    }
    std::vector<std::uint8_t> picture = padded(texture, kPadding);
    pages_[e.page]->texture->Blit(e.x, e.y, w + 2 * kPadding, h + 2 * kPadding, picture.data());
    e.revision = texture.revision();
    e.source = texture.weak_from_this();
    e.padded.clear();
    // The weak pointer is empty for a texture that no shared pointer owns; parts then replays this
    // padded copy instead of reading the source.
    if (e.source.expired()) e.padded = std::move(picture);
    texture.ReleasePixels();  // the page holds them now
    return region(e.page, e.x + kPadding, e.y + kPadding, w, h);
}

std::optional<AtlasRegion> TextureAtlas::Allocate(int w, int h, const std::uint8_t* rgba) {
    int page = 0, x = 0, y = 0;
    // One spare pixel on each side keeps the page's clear colour between neighbours: a 30 x 20
    // block reserves 32 x 22.
    if (!reserve(w + 2, h + 2, page, x, y)) return std::nullopt;
    pages_[page]->texture->Blit(x + 1, y + 1, w, h, rgba);
    blocks_.push_back({page, x + 1, y + 1, w, h, std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(w) * h * 4)});
    return region(page, x + 1, y + 1, w, h);
}

AtlasRegion TextureAtlas::White() {
    if (white_) return *white_;
    std::vector<std::uint8_t> block(kWhiteSide * kWhiteSide * 4, 255);
    auto r = Allocate(kWhiteSide, kWhiteSide, block.data());
    // A failure is not stored in white_, so the next call tries again; the caller gets a region
    // with a null page.
    if (!r) return {};
    // Sample the middle so filtering stays inside the block.
    const float s = 1.0f / kPageSize;
    r->uv = {r->uv.x + 2 * s, r->uv.y + 2 * s, r->uv.width - 4 * s, r->uv.height - 4 * s};
    white_ = r;
    return *white_;
}

}  // namespace roomie
