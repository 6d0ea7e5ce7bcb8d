/*
 * Each getter reads the current World's ScreenState at the moment of the call and throws when no
 * World exists.
 */
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace roomie {

int Screen::width() { return World::Current().screen().width; }
int Screen::height() { return World::Current().screen().height; }
Rect Screen::safeArea() { return World::Current().screen().safeArea; }
float Screen::dpi() { return World::Current().screen().dpi; }

}  // namespace roomie
