#pragma once
// Base of every pop-up window. Windows live in the scene from its start, inactive until opened;
// opening activates the window and pops its panel up from a little under its resting size, closing
// deactivates it. Both may play the window sound.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Transform;

class GUIWindow : public Behaviour {
    ROOMIE_REFLECT(GUIWindow)

    static constexpr float kOpenStartScale = 0.9f;     // of the resting size, where the pop starts
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSoundPitch = 0.8f;    // the same sound, lower
    static constexpr const char* kSound = "Sounds/chwak";
    static constexpr const char* kPanelName = "Panel";

    Ref<Transform> popup;    // the panel that pops; found as the child "Panel" when left empty
    bool openSound = false;
    Vector3 startSize{0, 0, 0};  // the panel's resting scale, captured on the first opening

    virtual void Open();
    virtual void Close();

private:
    void findPopup();
};

}  // namespace roomie
