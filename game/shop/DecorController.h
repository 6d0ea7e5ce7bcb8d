#pragma once
// The decor catalogue of the scene (wall, floor, table and other room objects), reached by the
// decor shop through Instance.
#include <vector>

#include "game/core/Services.h"
#include "game/shop/ProductController.h"

namespace roomie {

class DecorController : public ProductController {
    ROOMIE_REFLECT(DecorController)

    static inline Ref<DecorController>& Instance = Service<DecorController>::slot;  // weak: none once the scene is gone

    std::vector<Product> products;

    std::vector<Product*> Products() override;

protected:
    void Awake() override;
};

}  // namespace roomie
