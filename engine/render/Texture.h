#pragma once
// An RGBA8 picture (rows bottom-up: v = 0 is the bottom row, as OpenGL samples it), read from PNG or
// painted in code. The renderer uploads it when its revision changes. A picture read from a file is
// decoded when its pixels are first needed and dropped again once the renderer or the atlas holds
// them, so only pictures being uploaded take CPU memory; the file brings them back on demand (a
// lost context, a read).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/GpuResource.h"
#include "engine/render/PictureDecoder.h"

namespace roomie {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::TextureWrap, Repeat, Clamp)
ROOMIE_ENUM_NAMES(roomie::TextureFilter, Linear, Nearest)

namespace roomie {

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
    ROOMIE_REFLECT(Texture)

    TextureWrap wrapMode = TextureWrap::Repeat;
    TextureFilter filterMode = TextureFilter::Linear;
    bool mipmaps = true;

    Texture();
    Texture(int width, int height, Color fill = {1, 1, 1, 1});

    // A picture that something else can make again at any time (the atlas its pages, from what
    // they hold): `clear` everywhere and the parts that `parts` hands over on top, which must include
    // everything blitted into it. It holds no pixels until they are read, drops them once uploaded,
    // and a Blit while they are out waits as a patch for the renderer instead of bringing the whole
    // picture back. SetPixel or SetPixels makes it an ordinary picture.
    using PartSink = std::function<void(int x, int y, int w, int h, const std::uint8_t* rgba)>;
    using Parts = std::function<void(const PartSink& put)>;
    static std::shared_ptr<Texture> Rebuilt(int width, int height, Color clear, Parts parts);
    bool madeOfParts() const { return static_cast<bool>(parts_); }
    // Hands the parts of a rebuilt picture to `put`, a part at a time, so a renderer can upload it
    // without the whole picture in memory; false for any other picture.
    bool ForEachPart(const PartSink& put) const;
    const std::uint8_t* clearPixel() const { return clear_; }

    // Reads a PNG (or JPEG) file's size and checks its header; null and a reason when it is no
    // picture. The pixels are decoded on first use.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // Decoded from the file first when they are not in memory.
    const std::vector<std::uint8_t>& pixels() const;
    // Drops the pixels of a picture that its file or its parts can give back (unchanged since).
    // False, keeping them, for a picture painted or changed in memory.
    bool ReleasePixels() const;
    bool pixelsInMemory() const { return !pixels_.empty() || width_ == 0 || height_ == 0; }
    // Starts decoding a picture read from a file on a worker, for a frame about to draw it; its
    // pixels() then wait for that decode instead of doing it. Nothing where the pixels are in
    // memory, the picture is not from a file or there are no threads.
    void Prefetch() const;
    // Forgets a prefetch nothing asked for (the picture was not drawn after all): its decoded
    // pixels go, and the file gives them again when needed.
    void DropPrefetch() const;
    bool prefetching() const { return static_cast<bool>(decoding_); }
    struct Patch {
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<std::uint8_t> rgba;
    };
    // Blits that arrived while the pixels were out, oldest first; the renderer uploads and clears them.
    const std::vector<Patch>& patches() const { return patches_; }
    void ClearPatches() const {
        patches_.clear();
        patchesHoldAll_ = false;
    }
    // True while the patches over the clear background are the whole picture (none uploaded yet).
    bool patchesHoldAll() const { return patchesHoldAll_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // x from the left, y from the bottom.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Copies `rgba` (w x h) into the picture at (x, y); the source rows run bottom-up too.
    void Blit(int x, int y, int w, int h, const std::uint8_t* rgba);
    // Writes PNG with the top row first, as image viewers expect.
    bool SavePng(const std::string& path, std::string& error) const;

    // Changes on every pixel or setting change; the renderer re-uploads when it moves.
    unsigned revision() const { return revision_; }
    void Touch() { ++revision_; }
    // Rows touched since the last upload (for partial uploads of atlas pages).
    int dirtyRowMin() const { return dirtyMin_; }
    int dirtyRowMax() const { return dirtyMax_; }
    void ClearDirty() const { dirtyMin_ = height_; dirtyMax_ = -1; }
    // The finest mip level that a frame's mesh draws sample (0: the full picture), which the frame
    // builder notes for each draw so the renderer uploads the levels from it down; the least noted
    // in a frame stands. Any other use, or a frame that noted nothing, needs the full picture.
    void NoteFinestLevel(int level, unsigned frame) const;
    int finestLevel(unsigned frame) const { return finestFrame_ == frame ? finestLevel_ : 0; }
    // Unique for the process: caches key textures by it, never by address.
    std::uint64_t uid() const { return uid_; }

    mutable std::unique_ptr<GpuResource> gpu;  // owned by the render backend's upload

private:
    void markRows(int y0, int y1);
    // The pixels in memory for good: a change made in memory cannot be read back.
    void keepInMemory();

    int width_ = 0, height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::filesystem::path file_;  // where released pixels come back from; empty when none
    mutable std::shared_ptr<PictureDecoder::Job> decoding_;  // a prefetch under way or done, not yet taken
    Parts parts_;  // or what makes them again, over clear_
    std::uint8_t clear_[4] = {0, 0, 0, 0};
    mutable std::vector<Patch> patches_;
    mutable bool patchesHoldAll_ = false;
    unsigned revision_ = 1;
    mutable int dirtyMin_ = 0, dirtyMax_ = -1;
    mutable int finestLevel_ = 0;
    mutable unsigned finestFrame_ = 0;  // the frame finestLevel_ was noted in (0: none)
    std::uint64_t uid_;
};

}  // namespace roomie
