#pragma once
// A rectangle of a texture shown as a flat picture: by sprite renderers in the world and by UI
// images. A PNG path loads the whole picture as a sprite; a JSON file (or an object written in
// place in scene data) gives the texture, rect, pivot and nine-slice border.
#include <memory>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Texture.h"

namespace roomie {

class Sprite : public Asset {
    ROOMIE_REFLECT(Sprite)

    std::shared_ptr<Texture> texture;
    Rect rect{0, 0, 0, 0};          // pixels of the texture, origin bottom-left; empty: all of it
    float pixelsPerUnit = 100;      // texture pixels per world unit
    Vector2 pivot{0.5f, 0.5f};      // fraction of the rect
    Vector4 border{0, 0, 0, 0};     // nine-slice insets in pixels: left, bottom, right, top

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    Rect textureRect() const;       // the rect in pixels, whole texture when empty
    Rect uvRect() const;            // the rect as 0..1 texture coordinates
    Vector2 size() const;           // pixels
    nlohmann::json Describe() const override;
};

}  // namespace roomie
