/*
 * Works on whatever records a catalogue returns from Products: it filters them for the shop,
 * grants the standard ones and matches scene objects to the saved state. The lists hold pointers
 * to the records, not copies, so a change made through one is seen by the others.
 */
#include "game/shop/ProductController.h"

#include "engine/reflect/Reflect.h"
#include "game/core/SaveManager.h"

namespace roomie {

void ProductController::Reflect(Reflector<ProductController>& r) {
    r.method("UpdateStandardProducts", &ProductController::UpdateStandardProducts);
    r.method("UpdateProductsVisibility", &ProductController::UpdateProductsVisibility);
}

void ProductController::Start() {
    // Granting comes first, so products applied by it are already visible after the pass that
    // follows.
    UpdateStandardProducts();
    UpdateProductsVisibility();
}

std::vector<Product*> ProductController::ProductsInCategory(ProductCategory category) {
    std::vector<Product*> listed;
    // The result is a snapshot: an exclusive product gained later appears only when the list is
    // asked for again.
    for (Product* p : Products())
        if (p->category == category && (!p->isExclusive || p->IsBought())) listed.push_back(p);
    return listed;
}

// Leaves out the ownership filter of ProductsInCategory, because callers use this to hide or
// unapply the whole group.
std::vector<Product*> ProductController::VariableProductsInCategory(ProductCategory category) {
    std::vector<Product*> variable;
    for (Product* p : Products())
        if (p->category == category && p->isVariable) variable.push_back(p);
    return variable;
}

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
        if (p->IsBought()) continue;
        // Being bought is what stops the grant from repeating at the next start.
        SaveManager::BuyProduct(p->id);
        SaveManager::SetProductApplied(p->id, true);
    }
}

void ProductController::UpdateProductsVisibility() {
    for (Product* p : Products()) p->UpdateVisibility();
}

}  // namespace roomie
