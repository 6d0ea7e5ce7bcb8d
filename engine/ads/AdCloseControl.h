#pragma once
// The close control of a full-screen advert the simulated network shows: a tap closes the advert.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class AdCloseControl : public Behaviour {
    ROOMIE_REFLECT(AdCloseControl)

    void Close();

protected:
    void OnPointerUpAsButton() override { Close(); }
};

}  // namespace roomie
