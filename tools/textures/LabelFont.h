#pragma once

#include "Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace roomie {

// Draws short captions from a TrueType file; used only on the review contact sheet.
class LabelFont {
public:
    // Loads the font; a missing or broken file leaves the font empty and draw() does nothing.
    explicit LabelFont(const std::filesystem::path& path);

    bool loaded() const { return !data_.empty(); }
    void draw(Canvas& canvas, const std::string& text, Vec2 baselineStart, float pixelHeight, Color color) const;

private:
    std::vector<unsigned char> data_;
};

} // namespace roomie
