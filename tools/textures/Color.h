#pragma once

#include <cstdint>

namespace roomie {

// Straight-alpha colour, each channel 0..1 in sRGB.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
    }
    static Color mix(Color from, Color to, float t);

    Color withAlpha(float alpha) const;
    Color lighter(float t) const; // toward white
    Color darker(float t) const;  // toward black
    Color shaded(Color tint, float t) const; // toward tint, alpha kept
};

} // namespace roomie
