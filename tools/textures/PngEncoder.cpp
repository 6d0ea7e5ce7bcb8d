/*
 * Turns RGBA bytes into candidate PNG files and returns the shortest. encode checks the size, then
 * lays the pixels out in true colour and, when the colours are few enough, by palette. For each
 * layout bestStream filters and deflates the rows once per trial, and container wraps the shortest
 * stream in chunks. The Layout carries type, depth and stride through these stages, so they must
 * agree with its rows. The helpers index without checks and rely on the test at the top of encode.
 */
#include "PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace roomie {

namespace {

// The values are the colour type codes of the PNG format and go straight into the header, so they
// cannot be renumbered.
enum ColourType : std::uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };
constexpr int kFilterKinds = 5;     // none, sub, up, average, Paeth
constexpr int kAdaptiveFilter = -1; // each row takes the filter with the smallest sum of bytes

// The pixels in one colour type, rows unfiltered.
struct Layout {
    ColourType type = kRgba;
    int bitDepth = 8;
    int filterBytes = 4; // bytes per pixel as the filters see it, at least one
    // Bytes per row without the filter byte, rounded up to a whole byte when pixels are packed.
    std::size_t stride = 0;
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> palette; // RGB triples
    std::vector<std::uint8_t> alphas;  // of the first palette entries; the rest are opaque
};

// Puts red in the top byte and alpha in the lowest, which the `& 0xff` opacity tests rely on.
std::uint32_t pixelAt(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    return std::uint32_t(rgba[4 * i]) << 24 | std::uint32_t(rgba[4 * i + 1]) << 16 |
           std::uint32_t(rgba[4 * i + 2]) << 8 | rgba[4 * i + 3];
}

// The distinct colours in order of first use, or none when there are more than a palette holds.
std::vector<std::uint32_t> paletteColours(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> colours;
    std::unordered_map<std::uint32_t, int> seen;
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
        const std::uint32_t c = pixelAt(rgba, i);
        // emplace reports success only for a colour not met before, so each one is listed once.
        if (seen.emplace(c, int(colours.size())).second) {
            colours.push_back(c);
            if (colours.size() > 256) {
                // Empty can only mean too many colours, because encode has already refused images
                // without pixels.
                return {};
            }
        }
    }
    // Translucent entries first: the transparency chunk then stops at the last of them.
    std::stable_partition(colours.begin(), colours.end(), [](std::uint32_t c) { return (c & 0xff) != 0xff; });
    return colours;
}

Layout paletteLayout(const std::vector<std::uint8_t>& rgba, int width, int height,
                     const std::vector<std::uint32_t>& colours) {
    Layout l;
    l.type = kPalette;
    // PNG allows palette indices of 1, 2, 4 or 8 bits, so 5 colours already take 4 bits.
    l.bitDepth = colours.size() <= 2 ? 1 : colours.size() <= 4 ? 2 : colours.size() <= 16 ? 4 : 8;
    l.filterBytes = 1;
    // Ten pixels of 1 bit need (10 + 7) / 8 = 2 bytes.
    l.stride = (std::size_t(width) * l.bitDepth + 7) / 8;
    std::unordered_map<std::uint32_t, int> index;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::uint32_t c = colours[i];
        index[c] = int(i);
        l.palette.insert(l.palette.end(), {std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8)});
        if ((c & 0xff) != 0xff) {
            // These alphas belong to the palette entries from index 0 on, which holds only because
            // paletteColours puts the translucent colours first.
            l.alphas.push_back(std::uint8_t(c));
        }
    }
    // The rows must start at zero because the indices are ORed into them.
    l.rows.assign(l.stride * height, 0);
    const int perByte = 8 / l.bitDepth;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Throws for a colour that is not in the list, so the colours must come from these
            // same pixels.
            const int v = index.at(pixelAt(rgba, std::size_t(y) * width + x));
            // With 2 bits, x = 5 is the second pixel of byte 1: 8 - 2 * (1 + 1) = 4, so it lands
            // in bits 4 and 5.
            const int shift = 8 - l.bitDepth * (x % perByte + 1); // leftmost pixel in the high bits
            l.rows[y * l.stride + x / perByte] |= std::uint8_t(v << shift);
        }
    }
    return l;
}

// The narrowest of grey, grey with alpha, RGB and RGBA that loses nothing.
Layout trueColourLayout(const std::vector<std::uint8_t>& rgba, int width, int height) {
    bool opaque = true;
    bool grey = true;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        opaque = opaque && rgba[i + 3] == 255;
        grey = grey && rgba[i] == rgba[i + 1] && rgba[i] == rgba[i + 2];
    }
    Layout l;
    l.type = grey ? (opaque ? kGrey : kGreyAlpha) : (opaque ? kRgb : kRgba);
    // Offsets of the kept bytes within an RGBA pixel. Grey takes red for all three colours. The
    // loop stops at `channels`, so the -1 entries are not read and opaque RGB leaves out offset 3.
    const std::array<int, 4> keep = grey ? std::array<int, 4>{0, 3, -1, -1} : std::array<int, 4>{0, 1, 2, 3};
    const int channels = (grey ? 1 : 3) + (opaque ? 0 : 1);
    l.filterBytes = channels;
    l.stride = std::size_t(width) * channels;
    l.rows.reserve(l.stride * height);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < channels; ++c) {
            l.rows.push_back(rgba[i + keep[c]]);
        }
    }
    return l;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. The decoder repeats this
// choice, so the order is fixed. For a = 10, b = 20, c = 12 the estimate is 18 and b wins.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Predicts from the unfiltered rows of the layout, never from `out`, which must have room for
// stride bytes. Neighbours left of the first pixel or above the first row count as zero, as PNG
// defines.
void filterRow(const Layout& l, int y, int kind, std::uint8_t* out) {
    const std::uint8_t* row = &l.rows[y * l.stride];
    const std::uint8_t* up = y > 0 ? row - l.stride : nullptr;
    for (std::size_t i = 0; i < l.stride; ++i) {
        const int a = i >= std::size_t(l.filterBytes) ? row[i - l.filterBytes] : 0;
        const int b = up ? up[i] : 0;
        const int c = up && i >= std::size_t(l.filterBytes) ? up[i - l.filterBytes] : 0;
        const int predicted = kind == 1 ? a : kind == 2 ? b : kind == 3 ? (a + b) / 2 : kind == 4 ? paeth(a, b, c) : 0;
        // The difference wraps modulo 256: 3 - 5 is stored as 254, and the decoder's addition
        // wraps back to 3.
        out[i] = std::uint8_t(row[i] - predicted);
    }
}

int rowCost(const std::uint8_t* bytes, std::size_t n) {
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Read as signed, 254 costs 2, so small steps up and down are equally cheap.
        sum += std::abs(int(std::int8_t(bytes[i])));
    }
    return sum;
}

// Each row behind its filter byte, every row with `kind` or the adaptive choice.
std::vector<std::uint8_t> filtered(const Layout& l, int height, int kind) {
    const std::size_t line = l.stride + 1;
    std::vector<std::uint8_t> out(line * height);
    std::vector<std::uint8_t> trial(l.stride);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = &out[y * line];
        int best = kind == kAdaptiveFilter ? 0 : kind;
        // Neighbouring palette indices need not be similar colours, so the adaptive choice leaves
        // palette rows unfiltered.
        if (kind == kAdaptiveFilter && l.type != kPalette) {
            int bestCost = -1;
            for (int k = 0; k < kFilterKinds; ++k) {
                filterRow(l, y, k, trial.data());
                const int cost = rowCost(trial.data(), trial.size());
                // The strict comparison keeps the lower filter number on a tie.
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    best = k;
                }
            }
        }
        dst[0] = std::uint8_t(best);
        // Filters again because `trial` holds the last kind tried, not the best.
        filterRow(l, y, best, dst + 1);
    }
    return out;
}

std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& data, int strategy) {
    z_stream z{};
    // 15 window bits give the largest window together with the zlib header that PNG requires; 9 is
    // the highest memory level.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK) {
        throw std::runtime_error("zlib: cannot start deflate");
    }
    // The bound is asked for after the setup, so it fits these settings and a single Z_FINISH call
    // has room for the whole stream.
    std::vector<std::uint8_t> out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int status = ::deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Checked only after deflateEnd, so the throw does not leak the state of zlib.
    if (status != Z_STREAM_END) {
        throw std::runtime_error("zlib: deflate did not finish");
    }
    return out;
}

// `filter` is a PNG filter number or kAdaptiveFilter; `strategy` goes to deflate unchanged.
struct Trial {
    int filter;
    int strategy;
};
// Of every filter with each deflate strategy, these four came within 0.1% of the best over the
// game's textures, at a third of the time: painted flats like no filter, gradients a left or
// adaptive one, noise Paeth.
constexpr Trial kTrials[] = {
    {0, Z_DEFAULT_STRATEGY}, {1, Z_DEFAULT_STRATEGY}, {kAdaptiveFilter, Z_FILTERED}, {4, Z_FILTERED}};

// The shortest zlib stream of the layout over the trials.
std::vector<std::uint8_t> bestStream(const Layout& l, int height) {
    std::vector<std::uint8_t> best;
    for (const Trial& t : kTrials) {
        std::vector<std::uint8_t> stream = deflate(filtered(l, height, t.filter), t.strategy);
        // A finished zlib stream has at least a header, so an empty `best` only means that no
        // trial has run yet.
        if (best.empty() || stream.size() < best.size()) {
            best = std::move(stream);
        }
    }
    return best;
}

// PNG integers are big-endian: 258 becomes 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
}

// The type is four letters plus the terminator, which is not written. The length counts the data
// alone, while the checksum covers type and data, hence `start` after the length.
void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    put32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, std::uint32_t(crc32(0, &out[start], uInt(out.size() - start))));
}

std::vector<std::uint8_t> container(const Layout& l, int width, int height, const std::vector<std::uint8_t>& stream) {
    std::vector<std::uint8_t> out = {137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<std::uint8_t> header;
    put32(header, std::uint32_t(width));
    put32(header, std::uint32_t(height));
    header.insert(header.end(), {std::uint8_t(l.bitDepth), l.type, 0, 0, 0}); // deflate, adaptive filters, no interlace
    chunk(out, "IHDR", header);
    // PNG wants the palette before its transparency, and both before the image data.
    if (l.type == kPalette) {
        chunk(out, "PLTE", l.palette);
        if (!l.alphas.empty()) {
            chunk(out, "tRNS", l.alphas);
        }
    }
    chunk(out, "IDAT", stream);
    chunk(out, "IEND", {});
    return out;
}

} // namespace

std::vector<std::uint8_t> PngEncoder::encode(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The cast makes the product std::size_t, so a large image does not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4) {
        throw std::invalid_argument("PngEncoder: " + std::to_string(width) + "x" + std::to_string(height) +
                                    " does not match " + std::to_string(rgba.size()) + " bytes");
    }
    std::vector<Layout> layouts{trueColourLayout(rgba, width, height)};
    if (const std::vector<std::uint32_t> colours = paletteColours(rgba); !colours.empty()) {
        layouts.push_back(paletteLayout(rgba, width, height, colours));
    }
    std::vector<std::uint8_t> best;
    for (const Layout& l : layouts) {
        // Compares whole files, since a palette has its own cost: 256 entries add 768 bytes of
        // colours and 12 of chunk framing.
        std::vector<std::uint8_t> png = container(l, width, height, bestStream(l, height));
        if (best.empty() || png.size() < best.size()) {
            best = std::move(png);
        }
    }
    return best;
}

} // namespace roomie
