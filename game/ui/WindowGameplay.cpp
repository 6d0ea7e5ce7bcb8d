/*
 * Routes the menu's buttons: each registered method looks up one window and passes it to
 * OpenFromMenu, which swaps the menu for it. MenuWindow::Return leads back here through the
 * overridden Open.
 */
#include "game/ui/WindowGameplay.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/shop/WindowShopClothes.h"
#include "game/shop/WindowShopDecor.h"
#include "game/ui/WindowCoinShop.h"
#include "game/ui/WindowSettings.h"
#include "game/windows/Windows.h"

namespace roomie {

void WindowGameplay::Reflect(Reflector<WindowGameplay>& r) {
    r.base<GUIWindow>();
    r.method("_OpenSettings_", &WindowGameplay::_OpenSettings_);
    r.method("_OpenCoinsShop_", &WindowGameplay::_OpenCoinsShop_);
    r.method("_OpenClothesShop_", &WindowGameplay::_OpenClothesShop_);
    r.method("_OpenDecorShop_", &WindowGameplay::_OpenDecorShop_);
}

// Leaving out GUIWindow::Open also means the menu needs no panel: nothing is searched for, scaled
// or logged as missing.
void WindowGameplay::Open() { object().SetActive(true); }

void WindowGameplay::OpenFromMenu(GUIWindow* window) {
    if (!window) return;
    window->Open();
    // The qualified name runs the base Close directly, even if a subclass overrides it.
    GUIWindow::Close();
}

void WindowGameplay::_OpenSettings_() { OpenFromMenu(Windows::GetWindow<WindowSettings>()); }

void WindowGameplay::_OpenCoinsShop_() { OpenFromMenu(Windows::GetWindow<WindowCoinShop>()); }

void WindowGameplay::_OpenClothesShop_() { OpenFromMenu(Windows::GetWindow<WindowShopClothes>()); }

void WindowGameplay::_OpenDecorShop_() { OpenFromMenu(Windows::GetWindow<WindowShopDecor>()); }

}  // namespace roomie
