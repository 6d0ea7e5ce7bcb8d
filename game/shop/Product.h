#pragma once
// One thing the player can own: a piece of clothing or of decor. The record comes from the scene
// data of its catalogue; whether it is bought and applied lives in the saved state under its id,
// so every scene sees the same. Its scene object is shown exactly while it is applied (or
// previewed in the shop).
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "game/core/InventoryItem.h"
#include "game/shop/ProductCategory.h"

namespace roomie {

class SceneObject;
class Sprite;

class Product {
    ROOMIE_REFLECT(Product)

    virtual ~Product() = default;

    std::string name;
    ProductCategory category = ProductCategory::Outfit;
    std::string id;
    int price = 0;
    bool isStandard = false;   // owned and applied for free at the catalogue's first start
    bool isExclusive = false;  // not for sale: listed only once owned (a promo code)
    bool isVariable = false;   // one of a kind in its category: replaced, never taken off
    Ref<SceneObject> sceneObject;
    // The shop panel's picture of the product: a white sticker tinted with iconColor.
    std::shared_ptr<Sprite> icon;
    Color iconColor{1, 1, 1, 1};

    bool IsBought() const;
    bool IsApplied() const;
    // Marks it applied, and nothing else: the one-of-a-kind rule needs the catalogue's records.
    virtual void Apply();
    // Refused for a one-of-a-kind product, which is only ever replaced.
    void Unapply();
    void Show();
    void Hide();
    void UpdateVisibility();
    Product Clone() const;
    // The product as the inventory knows it: a one-of-a-kind product's group is its category.
    InventoryItem Item() const;
};

}  // namespace roomie
