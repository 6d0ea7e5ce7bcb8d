/*
 * Fills the product panel from a product record and picks the action button from its saved state.
 * ShowProduct handles texts and picture, UpdateButton the buttons and the price group; they are
 * independent, so a caller changing the product calls both, and one changing only ownership or use
 * needs just UpdateButton.
 */
#include "game/shop/ShopPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/Product.h"

namespace roomie {

void ShopPanel::Reflect(Reflector<ShopPanel>& r) {
    ROOMIE_FIELDS(r, productNameText, productPriceText, buyButton, applyButton, appliedButton, unapplyButton,
                  exclusiveButton, productIcon, priceGroup);
}

void ShopPanel::FitToWidth(Text& label, float size) {
    // Set to full size before measuring; otherwise a label shrunk for a long text would stay small
    // for a short one.
    label.fontSize = size;
    const auto* rect = label.object().GetComponent<RectTransform>();
    const Canvas* canvas = label.object().GetComponentInParent<Canvas>();
    if (!rect || !canvas || canvas->scaleFactor() <= 0) return;
    // Screen pixels are turned into canvas units to compare with the text: 600 pixels at scale 2
    // are 300 units.
    const float width = rect->screenRect().width / canvas->scaleFactor();
    const float needed = label.preferredWidth();
    // Shrinks in proportion: size 40 with 400 units needed and 300 available becomes 30.
    if (needed > width && width > 0) label.fontSize = size * width / needed;
}

void ShopPanel::ShowProduct(const Product* product) {
    if (Text* t = productNameText.get()) {
        // Zero means not read yet. The size is taken once, before any fitting, since a later
        // reading could pick up a shrunken one.
        if (nameFontSize <= 0) nameFontSize = t->fontSize;
        t->text = product ? product->name : std::string();
        FitToWidth(*t, nameFontSize);
    }
    if (Text* t = productPriceText.get()) {
        if (priceFontSize <= 0) priceFontSize = t->fontSize;
        t->text = product ? std::to_string(product->price) : std::string();
        FitToWidth(*t, priceFontSize);
    }
    if (Image* icon = productIcon.get()) {
        icon->sprite = product ? product->icon : nullptr;
        // Without a product the alpha of 0 keeps the empty image from showing as a white square.
        icon->color = product ? product->iconColor : Color(1, 1, 1, 0);
    }
}

Ref<SceneObject> ShopPanel::ButtonFor(const Product& product) const {
    // Ownership is tested before use, so an unowned product gets a buy or exclusive button
    // whatever its applied flag says.
    if (!product.IsBought()) return product.isExclusive ? exclusiveButton : buyButton;
    if (!product.IsApplied()) return applyButton;
    return product.isVariable ? appliedButton : unapplyButton;
}

void ShopPanel::UpdateButton(const Product* currentProduct) {
    // All five go off first, so the button of the previous state cannot remain beside the new one.
    for (const Ref<SceneObject>* b : {&buyButton, &applyButton, &appliedButton, &unapplyButton, &exclusiveButton})
        if (SceneObject* o = b->get()) o->SetActive(false);
    if (!currentProduct) return;
    if (SceneObject* o = ButtonFor(*currentProduct).get()) o->SetActive(true);
    // A price means something only while the product is for sale.
    if (SceneObject* price = priceGroup.get())
        price->SetActive(!currentProduct->IsBought() && !currentProduct->isExclusive);
}

}  // namespace roomie
