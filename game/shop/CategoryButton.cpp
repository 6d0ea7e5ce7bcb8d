/*
 * Passes a tab's tap to its shop together with the tab's category, and draws the tab as current or
 * idle on request. The tap itself changes no look here; that happens only through
 * SetActiveCategory.
 */
#include "game/shop/CategoryButton.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/WindowShop.h"

namespace roomie {
namespace {

const Color kActiveCaption{1, 1, 1, 1};
const Color kIdleCaption{0.29f, 0.67f, 0.96f, 1};

}  // namespace

void CategoryButton::Reflect(Reflector<CategoryButton>& r) {
    ROOMIE_FIELDS(r, category, shop, myText, selectedLine);
    r.method("btn_ChangeCategory", &CategoryButton::btn_ChangeCategory);
    r.method("SetActiveCategory", &CategoryButton::SetActiveCategory);
}

Image* CategoryButton::ButtonImage() const { return object().GetComponent<Image>(); }

void CategoryButton::btn_ChangeCategory() {
    // A tab with no shop set ignores the tap.
    if (WindowShop* s = shop.get()) s->btn_ChangeCategory(category);
}

void CategoryButton::SetActiveCategory(bool isActive) {
    // Line and caption are each optional: an unset one is skipped.
    if (SceneObject* line = selectedLine.get()) line->SetActive(isActive);
    if (Text* caption = myText.get()) caption->color = isActive ? kActiveCaption : kIdleCaption;
}

}  // namespace roomie
