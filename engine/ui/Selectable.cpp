/*
 * Pointer callbacks keep two flags, held and inside, and each then recomputes the graphic's tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Selectable::Reflect(Reflector<Selectable>& r) {
    ROOMIE_FIELDS(r, interactable, targetGraphic, normalColor, pressedColor, disabledColor);
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().GetComponent<Graphic>();
}

void Selectable::OnPointerDown() {
    pressed_ = true;
    inside_ = true;
    refreshTint();
}

void Selectable::OnPointerUp() {
    pressed_ = false;
    refreshTint();
}

void Selectable::OnPointerEnter() {
    inside_ = true;
    refreshTint();
}

void Selectable::OnPointerExit() {
    inside_ = false;
    refreshTint();
}

// Disabled wins over pressed, and a held pointer that slides off shows the normal colour until it
// returns. LateUpdate also calls this, so a direct write to interactable or a colour shows without
// a setter.
void Selectable::refreshTint() {
    if (Graphic* g = graphic()) g->tint(!interactable ? disabledColor : pressed() ? pressedColor : normalColor);
}

}  // namespace roomie
