/*
 * Opens the menu window the lookup finds, through its virtual Open, or does nothing without one.
 */
#include "game/windows/MenuWindow.h"

#include "game/windows/Windows.h"

namespace roomie {

void MenuWindow::Return() {
    if (MenuWindow* menu = Windows::GetWindow<MenuWindow>()) menu->Open();
}

}  // namespace roomie
