/*
 * Lays out captioned thumbnails on one image, eight to a row. add scales an image straight away
 * and keeps only that small copy; compose then gives each entry a cell in the order added.
 */
#include "ContactSheet.h"

#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace roomie {

namespace {
constexpr int kColumns = 8;
constexpr int kThumb = 176;       // px, longest side of a thumbnail
constexpr int kCellWidth = 200;   // px
constexpr int kCellHeight = 222;  // px, thumbnail plus caption
constexpr int kChecker = 12;      // px, checkerboard square
constexpr float kCaptionSize = 14.0f; // px
} // namespace

void ContactSheet::add(std::string label, const Canvas& image) {
    const float scale = static_cast<float>(kThumb) / static_cast<float>(std::max(image.width(), image.height()));
    // A 512x256 image scales by 0.34375 to 176x88; the minimum of 1 keeps a very thin image from
    // vanishing.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.width()) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(image.height()) * scale)));
    entries_.push_back({std::move(label), image.resized(w, h)});
}

Canvas ContactSheet::compose(const LabelFont& font) const {
    // Rounds up, so 9 entries take 2 rows; with no entries the sheet still gets one blank row.
    const int rows = (static_cast<int>(entries_.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellWidth, std::max(1, rows) * kCellHeight);
    sheet.clear(Color::hex(0x3A3F4B));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int cellX = static_cast<int>(i % kColumns) * kCellWidth;
        const int cellY = static_cast<int>(i / kColumns) * kCellHeight;
        const Canvas& thumb = entries_[i].thumbnail;
        const int left = cellX + (kCellWidth - thumb.width()) / 2;
        const int top = cellY + 8 + (kThumb - thumb.height()) / 2;
        // The checkerboard goes down first, since draw composites over it and lets it show through
        // transparent parts.
        for (int y = 0; y < thumb.height(); ++y) {
            for (int x = 0; x < thumb.width(); ++x) {
                const bool dark = ((x / kChecker) + (y / kChecker)) % 2 == 0;
                sheet.plot(left + x, top + y, dark ? Color::hex(0xB8BCC6) : Color::hex(0xE4E6EB));
            }
        }
        sheet.draw(thumb, left, top);
        font.draw(sheet, entries_[i].label, {static_cast<float>(cellX + 8), static_cast<float>(cellY + kCellHeight - 14)},
                  kCaptionSize, palette::white);
    }
    return sheet;
}

} // namespace roomie
