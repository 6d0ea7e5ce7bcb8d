/*
 * Looks up the menu window and opens it, or does nothing when the lookup gives null.
 */
#include "game/ui/MenuWindow.h"

#include "game/ui/Windows.h"

namespace roomie {

void MenuWindow::Return() {
    if (MenuWindow* menu = Windows::GetWindow<MenuWindow>()) menu->Open();
}

}  // namespace roomie
