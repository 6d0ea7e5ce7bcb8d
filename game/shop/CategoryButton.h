#pragma once
// One of a shop's category tabs: selects its category, and shows an underline and a white caption
// while that category is the current one.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/shop/ProductCategory.h"

namespace roomie {

class Image;
class SceneObject;
class Text;
class WindowShop;

class CategoryButton : public Behaviour {
    ROOMIE_REFLECT(CategoryButton)

    ProductCategory category = ProductCategory::Outfit;
    Ref<WindowShop> shop;
    Ref<Text> myText;
    Ref<SceneObject> selectedLine;

    Image* ButtonImage() const;
    void btn_ChangeCategory();
    void SetActiveCategory(bool isActive);
};

}  // namespace roomie
