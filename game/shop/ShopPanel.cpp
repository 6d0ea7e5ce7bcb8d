#include "game/shop/ShopPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/Product.h"

namespace roomie {

void ShopPanel::Reflect(Reflector<ShopPanel>& r) {
    ROOMIE_FIELDS(r, productNameText, productPriceText, buyButton, applyButton, appliedButton, unapplyButton,
                  exclusiveButton, productIcon, priceGroup);
}

void ShopPanel::ShowProduct(const Product* product) {
    if (Text* t = productNameText.get()) t->text = product ? product->name : std::string();
    if (Text* t = productPriceText.get()) t->text = product ? std::to_string(product->price) : std::string();
    if (Image* icon = productIcon.get()) {
        icon->sprite = product ? product->icon : nullptr;
        icon->color = product ? product->iconColor : Color(1, 1, 1, 0);
    }
}

Ref<SceneObject> ShopPanel::ButtonFor(const Product& product) const {
    if (!product.IsBought()) return product.isExclusive ? exclusiveButton : buyButton;
    if (!product.IsApplied()) return applyButton;
    return product.isVariable ? appliedButton : unapplyButton;
}

void ShopPanel::UpdateButton(const Product* currentProduct) {
    for (const Ref<SceneObject>* b : {&buyButton, &applyButton, &appliedButton, &unapplyButton, &exclusiveButton})
        if (SceneObject* o = b->get()) o->SetActive(false);
    if (!currentProduct) return;
    if (SceneObject* o = ButtonFor(*currentProduct).get()) o->SetActive(true);
    // A price means something only while the product is for sale.
    if (SceneObject* price = priceGroup.get())
        price->SetActive(!currentProduct->IsBought() && !currentProduct->isExclusive);
}

}  // namespace roomie
