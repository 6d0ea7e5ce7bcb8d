/*
 * Ties the shared shop window to the clothes controller and selects the Outfit category on each
 * enable, once the base has done its own part.
 */
#include "game/shop/WindowShopClothes.h"

#include "engine/reflect/Reflect.h"
#include "game/shop/ClothesController.h"

namespace roomie {

void WindowShopClothes::Reflect(Reflector<WindowShopClothes>& r) { r.base<WindowShop>(); }

ProductController* WindowShopClothes::productController() { return ClothesController::Instance.get(); }

void WindowShopClothes::OnEnable() {
    WindowShop::OnEnable();
    ChangeCategory(ProductCategory::Outfit);
}

}  // namespace roomie
