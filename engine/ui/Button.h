#pragma once
// A control that runs its bound event when a press that began on it is released on it.
#include "engine/reflect/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace roomie {

class Button : public Selectable {
    ROOMIE_REFLECT(Button)

    BoundEvent onClick;

    // As a completed tap would (when interactable).
    void Press();

protected:
    void OnPointerUpAsButton() override { Press(); }
};

}  // namespace roomie
