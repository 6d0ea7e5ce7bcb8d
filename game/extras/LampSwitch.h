#pragma once
// Switches the room's lamp on and off: its light and the glow of its shade, and the room's mood with
// them (the room's own lights and its ambient light dim while the lamp is off, so the room reads
// darker, not only warmer). Bound to a toggle 3D button, so each press flips it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Light;
class MeshRenderer;
class RenderSettings;

class LampSwitch : public Behaviour {
    ROOMIE_REFLECT(LampSwitch)

    Ref<Light> lamp;
    Ref<MeshRenderer> shade;
    Color onGlow{0, 0, 0, 1};   // the shade's emission while lit
    bool isOn = true;
    std::vector<Ref<Light>> roomLights;   // dimmed while the lamp is off
    float offDimming = 0.55f;             // their share of their own intensity then
    Ref<RenderSettings> look;             // the scene's ambient light, dimmed with them
    float ambientDimming = 0.55f;         // its share of its own colour then

    void Toggle();

protected:
    void Start() override { Apply(); }

private:
    void Apply();

    void CaptureOwnLight();

    std::vector<float> roomIntensities_;   // the room lights' own, read at the first switch
    bool captured_ = false;
    Color ambientSky_, ambientGround_;     // the look's own ambient, read then too
};

}  // namespace roomie
