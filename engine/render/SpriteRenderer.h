#pragma once
// Draws a sprite flat in its object's XY plane, for the 2D game. Sprites draw after the 3D meshes,
// by sortingOrder, then from far to near.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"

namespace roomie {

class SpriteRenderer : public Behaviour {
    ROOMIE_REFLECT(SpriteRenderer)

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // World units of the sprite at scale 1.
    Vector2 size() const;

protected:
    // Joins and leaves the list of enabled ones (EnabledList): the frame is built without a tree walk.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
