/*
 * Describes the screen as plain data held by the World and gives the game static, read-only access
 * to it.
 */
#pragma once
#include "engine/core/Math.h"

namespace roomie {

struct ScreenState {
    int width = 1080;    // pixels
    int height = 2340;   // pixels
    Rect safeArea{0, 0, 1080, 2340};  // pixels, origin bottom-left
    float dpi = 420;
};

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static float dpi();
};

}  // namespace roomie
