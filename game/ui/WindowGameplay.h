#pragma once
// The gameplay menu, hub of the main scene's windows: settings, the coin shop and the two shops open
// from it and return to it.
#include "game/windows/MenuWindow.h"

namespace roomie {

class WindowGameplay : public MenuWindow {
    ROOMIE_REFLECT(WindowGameplay)

    // Shows at once: no pop and no sound.
    void Open() override;
    // A menu entry: opens `window` (its own Open), then closes the menu. A missing window (already
    // logged by the lookup) leaves the menu open.
    void OpenFromMenu(GUIWindow* window);
    void _OpenClothesShop_();
    void _OpenDecorShop_();
    void _OpenSettings_();
    void _OpenCoinsShop_();
};

}  // namespace roomie
