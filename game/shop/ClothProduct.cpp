/*
 * Clothing is put on through the scene's clothes catalogue if there is one, otherwise with its own
 * item alone.
 */
#include "game/shop/ClothProduct.h"

#include "engine/reflect/Reflect.h"
#include "game/shop/ClothesController.h"

namespace roomie {

void ClothProduct::Reflect(Reflector<ClothProduct>& r) { r.base<Product>(); }

void ClothProduct::Apply() {
    if (ClothesController* clothes = ClothesController::Instance.get()) clothes->ApplyProduct(*this);
    else Product::Apply();
}

}  // namespace roomie
