/*
 * Applies a clothing product, first clearing the saved flag of the one-of-a-kind pieces in its
 * category. That set includes the product itself, so the base Apply has to come last.
 */
#include "game/shop/ClothProduct.h"

#include "engine/reflect/Reflect.h"
#include "game/shop/ClothesController.h"

namespace roomie {

void ClothProduct::Reflect(Reflector<ClothProduct>& r) { r.base<Product>(); }

void ClothProduct::Apply() {
    ClothesController* clothes = ClothesController::Instance.get();
    if (isVariable && clothes)
        for (Product* other : clothes->VariableProductsInCategory(category)) other->Unapply();
    Product::Apply();
}

}  // namespace roomie
