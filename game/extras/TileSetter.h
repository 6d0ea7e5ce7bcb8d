#pragma once
// Lays a floor of tiles in a grid at start-up, using the templates in turn (two give a checkerboard).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class TileSetter : public Behaviour {
    ROOMIE_REFLECT(TileSetter)

    std::vector<Ref<SceneObject>> tiles;
    float startX = 0;   // world x of the first column
    float startY = 0;   // world z of the first row
    float stepX = 1;    // between columns, along +x
    float stepY = 1;    // between rows, along -z
    int yCount = 0;     // rows
    int xCount = 0;     // columns

protected:
    void Start() override;
};

}  // namespace roomie
