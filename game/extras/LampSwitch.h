#pragma once
// Switches the room's lamp on and off: its light and the glow of its shade. Bound to a toggle
// 3D button, so each press flips it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Light;
class MeshRenderer;

class LampSwitch : public Behaviour {
    ROOMIE_REFLECT(LampSwitch)

    Ref<Light> lamp;
    Ref<MeshRenderer> shade;
    Color onGlow{0, 0, 0, 1};   // the shade's emission while lit
    bool isOn = true;

    void Toggle();

protected:
    void Start() override { Apply(); }

private:
    void Apply();
};

}  // namespace roomie
