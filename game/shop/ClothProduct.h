#pragma once
// A piece of clothing. Putting on a one-of-a-kind piece takes off the others of its category.
#include "game/shop/Product.h"

namespace roomie {

class ClothProduct : public Product {
    ROOMIE_REFLECT(ClothProduct)

    void Apply() override;
};

}  // namespace roomie
