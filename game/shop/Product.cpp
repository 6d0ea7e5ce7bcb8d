/*
 * Keeps two things apart: Apply and Unapply write the saved flag under the product's id, while
 * Show and Hide switch the scene object and save nothing, which is what makes a preview possible.
 * After a change of the flag the caller has to run UpdateVisibility for the scene to follow.
 */
#include "game/shop/Product.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/core/SaveManager.h"

namespace roomie {

void Product::Reflect(Reflector<Product>& r) {
    ROOMIE_FIELDS(r, name, category, id, price, isStandard, isExclusive, isVariable, sceneObject, icon, iconColor);
    r.property("IsBought", &Product::IsBought);
    r.property("IsApplied", &Product::IsApplied);
}

bool Product::IsBought() const { return SaveManager::IsProductBought(id); }
bool Product::IsApplied() const { return SaveManager::IsProductApplied(id); }

void Product::Apply() { SaveManager::SetProductApplied(id, true); }
void Product::Unapply() { SaveManager::SetProductApplied(id, false); }

void Product::Show() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(true);
}

void Product::Hide() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(false);
}

// Overrides whatever Show or Hide did last, so this is also what ends a preview.
void Product::UpdateVisibility() {
    if (SceneObject* o = sceneObject.get()) o->SetActive(IsApplied());
}

// A plain copy: the scene object is shared, not duplicated.
Product Product::Clone() const { return Product(*this); }

}  // namespace roomie
