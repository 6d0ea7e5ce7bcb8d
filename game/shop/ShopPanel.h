#pragma once
// The shop's product panel: name, price, picture and exactly one action button (buy, apply,
// applied, take off, exclusive), or none.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Image;
class Product;
class SceneObject;
class Text;

class ShopPanel : public Behaviour {
    ROOMIE_REFLECT(ShopPanel)

    Ref<Text> productNameText;
    Ref<Text> productPriceText;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> applyButton;
    Ref<SceneObject> appliedButton;    // the marker of an applied one-of-a-kind product; no action
    Ref<SceneObject> unapplyButton;
    Ref<SceneObject> exclusiveButton;  // the marker of an exclusive product not owned; no action
    Ref<Image> productIcon;
    Ref<SceneObject> priceGroup;       // the price and its coin, shown only while it can be bought

    // Name, price and picture of the product (none: all cleared).
    void ShowProduct(const Product* product);
    void UpdateButton(const Product* currentProduct);
    // The one button the product's state calls for; null for none.
    Ref<SceneObject> ButtonFor(const Product& product) const;
    // Sets the label's font to `size`, or smaller where its text would not fit its width.
    static void FitToWidth(Text& label, float size);

private:
    float nameFontSize = 0;   // the name label's size in scene data, read at the first product
    float priceFontSize = 0;
};

}  // namespace roomie
