#pragma once
// A picture or a plain colour filling its rectangle: simple (optionally keeping the sprite's
// aspect), nine-sliced by the sprite's border (panels, buttons), or filled sideways or upwards by
// fillAmount (health bars).
#include <memory>

#include "engine/reflect/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace roomie {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::ImageType, Simple, Sliced, Filled)
ROOMIE_ENUM_NAMES(roomie::FillMethod, Horizontal, Vertical)

namespace roomie {

struct AtlasRegion;

class Image : public Graphic {
    ROOMIE_REFLECT(Image)

    std::shared_ptr<Sprite> sprite;   // none: a plain colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float fillAmount = 1;             // 0..1, for Filled
    FillMethod fillMethod = FillMethod::Horizontal;
    float pixelsPerUnitMultiplier = 1;  // larger: thinner nine-slice borders

    void Populate(QuadBatcher& out, const UiFrame& frame) override;
    std::shared_ptr<Texture> picture() const override;

private:
    void quad(QuadBatcher& out, const UiFrame& frame, Vector2 lo, Vector2 hi, Rect uv, const AtlasRegion* region,
              Color c) const;
    void sliced(QuadBatcher& out, const UiFrame& frame, const AtlasRegion* region, Color c) const;
};

}  // namespace roomie
