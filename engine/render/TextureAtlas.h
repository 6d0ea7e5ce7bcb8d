#pragma once
// Pages of 1024 x 1024 that small pictures (UI sprites, icons, small sprites) and glyph distance
// fields are packed into, so a whole menu of panels, icons and text draws from one texture in a few
// draw calls. CPU side only: each page is a Texture the backend uploads like any other. Pages keep
// no pixels once uploaded: what arrives later goes up as a patch, and a page needed whole again (a
// new context) is rebuilt from the pictures it holds.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct stbrp_context;
struct stbrp_node;

namespace roomie {

struct AtlasRegion {
    const Texture* page = nullptr;
    Rect uv{0, 0, 1, 1};  // 0..1 coordinates of the page
};

class TextureAtlas {
public:
    // A page is a texture of its own in CPU and driver memory from its first picture on: small
    // pages keep a scene whose UI fills a fraction of one from paying for all of it.
    static constexpr int kPageSize = 1024;      // pixels per side
    static constexpr int kMaxSide = 512;        // pictures larger than this on a side draw on their own
    static constexpr int kMaxPages = 16;        // beyond this, pictures draw on their own
    static constexpr int kPadding = 4;          // pixels of repeated edge round each picture (filtering)

    static TextureAtlas& Shared();
    TextureAtlas();
    ~TextureAtlas();

    // Where the picture sits in the atlas, copied in on first use (and again after it changes);
    // nullopt when it does not fit and must be drawn from its own texture.
    std::optional<AtlasRegion> Place(const Texture& texture);
    // True when the picture is in a page as it is now: placing it reads nothing.
    bool Holds(const Texture& texture) const;
    // Room for `rgba` (w x h, rows bottom-up); nullopt when the atlas is full.
    std::optional<AtlasRegion> Allocate(int w, int h, const std::uint8_t* rgba);
    // A white block for plain colours, so they batch with everything else.
    AtlasRegion White();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Texture& page(int i) const;

private:
    struct Page;
    struct Entry {
        unsigned revision = 0;
        int w = 0, h = 0;
        int x = 0, y = 0;
        int page = -1;  // -1: too big
        std::weak_ptr<const Texture> source;  // read again when the page is rebuilt
        std::vector<std::uint8_t> padded;     // kept only for a picture no shared pointer holds
    };
    struct Block {  // an Allocate, kept to rebuild its page
        int page = 0, x = 0, y = 0, w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
    };
    static bool upToDate(const Entry& e, const Texture& texture);
    bool reserve(int w, int h, int& page, int& x, int& y);
    AtlasRegion region(int page, int x, int y, int w, int h) const;
    void parts(int page, const Texture::PartSink& put) const;

    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::uint64_t, Entry> placed_;  // by texture uid
    std::vector<Block> blocks_;
    std::optional<AtlasRegion> white_;
};

}  // namespace roomie
