#pragma once
// What a product is listed under. The numbers are stored in scene data; the names are also the
// names of the attachment points on an outfit model. The row of underscores only parts the clothes
// from the decor and no product uses it.
#include <string>

#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class ProductCategory {
    Outfit = 0,
    Head = 1,
    Glasses = 2,
    Neck = 3,
    Shirt = 4,
    Legs = 5,
    Foot = 6,
    __________ = 7,
    Wall = 8,
    Floor = 9,
    Table = 10,
    OtherDecor = 11,
};

// The category's text, exactly as written in scene data ("Head", "__________").
std::string CategoryName(ProductCategory category);

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::ProductCategory, Outfit, Head, Glasses, Neck, Shirt, Legs, Foot, __________, Wall, Floor,
                  Table, OtherDecor)
