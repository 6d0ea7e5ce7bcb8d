#include "game/shop/Outfit.h"

#include "engine/reflect/Reflect.h"
#include "game/shop/ClothesController.h"

namespace roomie {

void Outfit::Reflect(Reflector<Outfit>&) {}

void Outfit::OnEnable() {
    // A scene without a clothes catalogue has nothing to dress the model with.
    if (ClothesController* clothes = ClothesController::Instance.get()) clothes->PushClothesInOutfit(*this);
}

}  // namespace roomie
