#pragma once
// A menu that other windows are opened from and return to (the gameplay menu is the one). The menu
// opens those windows, so it sits above them in the code; they return through this base and never
// name the menu itself.
#include "game/windows/GUIWindow.h"

namespace roomie {

class MenuWindow : public GUIWindow {
public:
    static constexpr const char* ReflectName() { return "MenuWindow"; }

    // Opens the menu among the loaded objects. A scene without one is logged by the lookup, and
    // nothing opens.
    static void Return();
};

}  // namespace roomie
