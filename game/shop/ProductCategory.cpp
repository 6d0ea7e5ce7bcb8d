/*
 * Uses the category's number as an index into the name list, so 4 gives "Shirt"; a number outside
 * the list, negative ones included, gives an empty string.
 */
#include "game/shop/ProductCategory.h"

namespace roomie {

std::string CategoryName(ProductCategory category) {
    const auto& names = EnumNames<ProductCategory>::Get();
    const auto i = static_cast<std::size_t>(category);
    return i < names.size() ? names[i] : std::string();
}

}  // namespace roomie
