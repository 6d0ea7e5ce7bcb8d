/*
 * Links a catalogue record to the inventory and to its scene object. Bought and applied are asked
 * of the inventory by id at each call, so the record holds no copy that could go stale. Apply and
 * Unapply leave the scene object alone; UpdateVisibility has to follow before the change is seen,
 * and it also overrides an earlier Show or Hide.
 */
#include "game/shop/Product.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/core/Inventory.h"

namespace roomie {

void Product::Reflect(Reflector<Product>& r) {
    ROOMIE_FIELDS(r, name, category, id, price, isStandard, isExclusive, isVariable, sceneObject, icon, iconColor);
    r.property("IsBought", &Product::IsBought);
    r.property("IsApplied", &Product::IsApplied);
}

bool Product::IsBought() const { return Inventory::IsOwned(id); }
bool Product::IsApplied() const { return Inventory::IsApplied(id); }

void Product::Apply() { Inventory::Apply(Item()); }
void Product::Unapply() { Inventory::Unapply(Item()); }

void Product::Show() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(true);
}

void Product::Hide() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(false);
}

void Product::UpdateVisibility() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(IsApplied());
}

// A plain copy: the scene object is shared, not duplicated.
Product Product::Clone() const { return Product(*this); }

// Only a variable product carries a group: one in Head passes "Head".
InventoryItem Product::Item() const { return {id, price, isVariable ? CategoryName(category) : std::string()}; }

}  // namespace roomie
