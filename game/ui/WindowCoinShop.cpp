#include "game/ui/WindowCoinShop.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/windows/MenuWindow.h"

namespace roomie {

void WindowCoinShop::Reflect(Reflector<WindowCoinShop>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, coinsCount);
    r.method("UpdateCoinsCount", &WindowCoinShop::UpdateCoinsCount);
    r.method("_BackToGameplay_", &WindowCoinShop::_BackToGameplay_);
}

void WindowCoinShop::OnEnable() { UpdateCoinsCount(); }

void WindowCoinShop::UpdateCoinsCount() {
    shown_ = SaveManager::coinsCount();
    if (Text* t = coinsCount.get()) t->text = std::to_string(shown_);
}

void WindowCoinShop::Update() {
    if (SaveManager::coinsCount() != shown_) UpdateCoinsCount();
}

void WindowCoinShop::_BackToGameplay_() {
    MenuWindow::Return();
    Close();
}

}  // namespace roomie
