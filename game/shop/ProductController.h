#pragma once
// Base of the two catalogues. The records are scene data of the catalogue; ownership and use are
// read from the saved state. Before the first frame the catalogue grants its standard products
// once and shows exactly what is applied.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "game/core/InventoryItem.h"
#include "game/shop/Product.h"

namespace roomie {

class ProductController : public Behaviour {
    ROOMIE_REFLECT(ProductController)

    // The catalogue in display order. Each catalogue keeps its own kind of record, so the base
    // reaches them through this list of the records themselves.
    virtual std::vector<Product*> Products() { return {}; }

    // Listed products of a category, in catalogue order: exclusive ones only once owned.
    std::vector<Product*> ProductsInCategory(ProductCategory category);
    // The one-of-a-kind products of a category, owned or not.
    std::vector<Product*> VariableProductsInCategory(ProductCategory category);
    // The first record with that id; none when the catalogue no longer lists it.
    Product* FindProduct(const std::string& id);
    // Every record as the inventory knows it, in catalogue order.
    std::vector<InventoryItem> Items();
    // Applies the product under the one-of-a-kind rule across this catalogue.
    void ApplyProduct(const Product& product);

    virtual void UpdateStandardProducts();
    virtual void UpdateProductsVisibility();

protected:
    void Start() override;

private:
    std::vector<Product*> StandardProducts();
};

}  // namespace roomie
