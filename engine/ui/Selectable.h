#pragma once
// Base of the controls the pointer works (buttons, sliders): interactable or not, and the tint of
// their target graphic in each state.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Graphic.h"

namespace roomie {

class Selectable : public Behaviour {
    ROOMIE_REFLECT(Selectable)

    bool interactable = true;
    Ref<Graphic> targetGraphic;                  // none: the first graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return pressed_ && inside_; }
    Graphic* graphic() const;

protected:
    void OnEnable() override { refreshTint(); }
    void LateUpdate() override { refreshTint(); }
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void refreshTint();

private:
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace roomie
