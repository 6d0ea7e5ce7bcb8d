#pragma once
// The two families of products. A product does not store it: the catalogue that lists it tells.
#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class ProductType { Decor = 0, Clothes = 1 };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::ProductType, Decor, Clothes)
