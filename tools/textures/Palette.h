/*
 * Gives the texture painters shared names for colours, as constants usable at compile time. A
 * change here recolours each texture that uses the name.
 */
#pragma once

#include "Color.h"

// The game's colours: warm pastels for the room, saturated accents for anything interactive.
namespace roomie::palette {

inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color navy = Color::hex(0x1E2A44);
// Also the face of the coin in the particle atlas.
inline constexpr Color coinGold = Color::hex(0xFFC83D);
inline constexpr Color confirmGreen = Color::hex(0x3DBE6B);
// Also the roof of the house in the window view.
inline constexpr Color cancelRed = Color::hex(0xE5484D);
inline constexpr Color infoBlue = Color::hex(0x4BA3F5);

// The rug has its own local cream and mint, so changing these two leaves it alone; this cream
// paints the house walls.
inline constexpr Color cream = Color::hex(0xFFF3DF);
inline constexpr Color peach = Color::hex(0xFFD2B8);
inline constexpr Color mint = Color::hex(0xBDEBD4);
inline constexpr Color sky = Color::hex(0xBFE2FF);
inline constexpr Color lavender = Color::hex(0xD8CCF6);
inline constexpr Color blush = Color::hex(0xFFC4D3);
inline constexpr Color coral = Color::hex(0xFF8A7A);
inline constexpr Color orange = Color::hex(0xFF9F45);
inline constexpr Color violet = Color::hex(0x9A7BFF);

inline constexpr Color woodLight = Color::hex(0xE2AE74);
inline constexpr Color woodDark = Color::hex(0xB97A48);
inline constexpr Color skin = Color::hex(0xF6CFAE);
inline constexpr Color lash = Color::hex(0x2B2233);
inline constexpr Color silhouette = Color::hex(0x141418);

} // namespace roomie::palette
