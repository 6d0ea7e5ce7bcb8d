/*
 * Works on whatever list the derived catalogue returns from Products(), which is asked for anew in
 * each call. The queries filter that list and hand out pointers to the records themselves, so they
 * hold only while the catalogue's list stays unchanged. Ownership and applied flags go through the
 * inventory, while scene objects change only in UpdateProductsVisibility.
 */
#include "game/shop/ProductController.h"

#include "engine/reflect/Reflect.h"
#include "game/core/Inventory.h"

namespace roomie {

void ProductController::Reflect(Reflector<ProductController>& r) {
    r.method("UpdateStandardProducts", &ProductController::UpdateStandardProducts);
    r.method("UpdateProductsVisibility", &ProductController::UpdateProductsVisibility);
}

void ProductController::Start() {
    // Granting comes first so that a default applied just now is already shown by the visibility
    // pass.
    UpdateStandardProducts();
    UpdateProductsVisibility();
}

std::vector<Product*> ProductController::ProductsInCategory(ProductCategory category) {
    std::vector<Product*> listed;
    for (Product* p : Products())
        if (p->category == category && (!p->isExclusive || p->IsBought())) listed.push_back(p);
    return listed;
}

std::vector<Product*> ProductController::VariableProductsInCategory(ProductCategory category) {
    std::vector<Product*> variable;
    for (Product* p : Products())
        if (p->category == category && p->isVariable) variable.push_back(p);
    return variable;
}

Product* ProductController::FindProduct(const std::string& id) {
    for (Product* p : Products())
        if (p->id == id) return p;
    return nullptr;
}

std::vector<InventoryItem> ProductController::Items() {
    std::vector<InventoryItem> items;
    for (const Product* p : Products()) items.push_back(p->Item());
    return items;
}

// The whole catalogue goes along because the product's own item does not tell which others share
// its group.
void ProductController::ApplyProduct(const Product& product) { Inventory::Apply(product.Item(), Items()); }

std::vector<Product*> ProductController::StandardProducts() {
    std::vector<Product*> standard;
    for (Product* p : Products())
        if (p->isStandard) standard.push_back(p);
    return standard;
}

void ProductController::UpdateStandardProducts() {
    // Only a default never owned is granted: a player who has since taken it off or replaced it
    // keeps that choice.
    for (Product* p : StandardProducts()) {
        // This also makes a repeated call harmless, since the method can be invoked by name after
        // Start.
        if (p->IsBought()) continue;
        Inventory::Grant(p->id);
        Inventory::Apply(p->Item());   // the default alone: others of its kind keep their flags
    }
}

void ProductController::UpdateProductsVisibility() {
    for (Product* p : Products()) p->UpdateVisibility();
}

}  // namespace roomie
