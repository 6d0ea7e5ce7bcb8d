#pragma once
// An activity mode of the room: its objects show only while it is active, and it runs an open
// action when it turns on and a close action when it turns off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Mode : public Behaviour {
    ROOMIE_REFLECT(Mode)

    std::vector<Ref<SceneObject>> modeObjects;

    virtual void SetModeActive(bool toActive);
    bool IsActive() const { return isActive; }

protected:
    virtual void OpenModeAction() {}
    virtual void CloseModeAction() {}

private:
    bool isActive = false;
};

}  // namespace roomie
