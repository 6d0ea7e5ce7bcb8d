#pragma once
// The clothes shop: always opens on the outfits, at the one worn.
#include "game/shop/WindowShop.h"

namespace roomie {

class WindowShopClothes : public WindowShop {
    ROOMIE_REFLECT(WindowShopClothes)

    ProductController* productController() override;

protected:
    void OnEnable() override;
};

}  // namespace roomie
