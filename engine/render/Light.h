#pragma once
// A light of the scene: directional (along its object's +Z), point, or spot (a cone along +Z).
// Colours and intensity may change at run time (the dance room recolours its lights).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

enum class LightType { Directional, Point, Spot };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::LightType, Directional, Point, Spot)

namespace roomie {

class Light : public Behaviour {
    ROOMIE_REFLECT(Light)

    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;       // world units; point and spot lights fade to nothing there
    float spotAngle = 30;   // degrees, the whole cone

protected:
    // Joins and leaves the list of enabled ones (EnabledList): the frame is built without a tree walk.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
