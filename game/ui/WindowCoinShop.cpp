/*
 * Shows the wallet balance and keeps it current while the window is enabled, with OnEnable and
 * OnDisable starting and stopping the wallet listener. The way back opens the menu first and then
 * closes this window.
 */
#include "game/ui/WindowCoinShop.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/windows/MenuWindow.h"

namespace roomie {

void WindowCoinShop::Reflect(Reflector<WindowCoinShop>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, coinsCount);
    r.method("UpdateCoinsCount", &WindowCoinShop::UpdateCoinsCount);
    r.method("_BackToGameplay_", &WindowCoinShop::_BackToGameplay_);
}

void WindowCoinShop::OnEnable() {
    // Written once up front, because changes made while the window was disabled were not listened
    // for.
    UpdateCoinsCount();
    coinsListener_.Listen([this] { UpdateCoinsCount(); });
}

void WindowCoinShop::OnDisable() { coinsListener_.Stop(); }

void WindowCoinShop::UpdateCoinsCount() {
    if (Text* t = coinsCount.get()) t->text = std::to_string(Wallet::balance());
}

void WindowCoinShop::_BackToGameplay_() {
    MenuWindow::Return();
    Close();
}

}  // namespace roomie
