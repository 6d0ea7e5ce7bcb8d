#pragma once
// The clothes catalogue of the scene, reached by the shop and the outfits through Instance.
#include <vector>

#include "game/core/Services.h"
#include "game/shop/ClothProduct.h"
#include "game/shop/ProductController.h"

namespace roomie {

class Outfit;

class ClothesController : public ProductController {
    ROOMIE_REFLECT(ClothesController)

    static inline Ref<ClothesController>& Instance = Service<ClothesController>::slot;  // weak: none once the scene is gone

    std::vector<ClothProduct> products;

    std::vector<Product*> Products() override;
    // Moves every clothing item onto the outfit's attachment point named after its category,
    // keeping its offset; items whose category has no such point stay where they are.
    void PushClothesInOutfit(Outfit& currentOutfit);

protected:
    void Awake() override;
};

}  // namespace roomie
