/*
 * Raises onClick from a completed tap or a reflected call, both passing the same interactable and
 * enabled check.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Button::Reflect(Reflector<Button>& r) {
    r.base<Selectable>();
    ROOMIE_FIELDS(r, onClick);
    r.method("Press", &Button::Press);
}

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace roomie
