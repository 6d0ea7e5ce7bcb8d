#pragma once
// Reads the first touch of the frame: its beginning starts a stick, its end drops it. Only the
// began and ended phases count; nothing else (a cancel, a second finger, the mouse) does, nor a
// touch that begins on an on-screen button.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class StickController;

class OnClick : public Behaviour {
    ROOMIE_REFLECT(OnClick)

    Ref<StickController> stick;

protected:
    void Update() override;

private:
    static bool onControl();

    bool isClicked = false;  // from the press that started a stick until its release
};

}  // namespace roomie
