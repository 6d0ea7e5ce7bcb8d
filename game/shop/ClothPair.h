#pragma once
// The other half of a pair worn on two bones (the right shoe, the right trouser leg): shown
// exactly while the object carrying this is, so the pair shows, hides and previews as one item.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class SceneObject;

class ClothPair : public Behaviour {
    ROOMIE_REFLECT(ClothPair)

    std::vector<Ref<SceneObject>> others;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void setOthersActive(bool active);
};

}  // namespace roomie
