/*
 * Publishes the decor catalogue through Instance and gives the base controller pointers to its
 * stored records, which stay valid only while the products vector is not resized.
 */
#include "game/shop/DecorController.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void DecorController::Reflect(Reflector<DecorController>& r) {
    r.base<ProductController>();
    ROOMIE_FIELDS(r, products);
}

void DecorController::Awake() { Instance = this; }

std::vector<Product*> DecorController::Products() {
    std::vector<Product*> all;
    all.reserve(products.size());
    for (Product& p : products) all.push_back(&p);
    return all;
}

}  // namespace roomie
