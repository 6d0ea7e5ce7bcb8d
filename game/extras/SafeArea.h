#pragma once
// Keeps its interface panel inside the screen's safe area (clear of notches and rounded corners),
// re-anchoring it whenever the safe area changes, for example on rotation.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RectTransform;

class SafeArea : public Behaviour {
    ROOMIE_REFLECT(SafeArea)

    Ref<RectTransform> Panel;
    Rect LastSafeArea{0, 0, 0, 0};   // pixels

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(Rect area);
};

}  // namespace roomie
