#pragma once
// Shows one of the sky pictures, picked at random, stretched to fill the camera's view exactly.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"

namespace roomie {

class SceneObject;

class BackgroundScaling : public Behaviour {
    ROOMIE_REFLECT(BackgroundScaling)

    Ref<SceneObject> background;  // its box collider gives the picture's unscaled size
    std::vector<std::shared_ptr<Sprite>> backgrounds;

protected:
    void Start() override;
};

}  // namespace roomie
