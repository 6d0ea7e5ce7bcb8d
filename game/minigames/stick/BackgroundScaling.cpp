#include "game/minigames/stick/BackgroundScaling.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/stick/StickCamera.h"

namespace roomie {

void BackgroundScaling::Reflect(Reflector<BackgroundScaling>& r) { ROOMIE_FIELDS(r, background, backgrounds); }

void BackgroundScaling::Start() {
    // A scene without pictures or a renderer keeps what it shows, rather than reading past the list.
    SpriteRenderer* renderer = object().GetComponent<SpriteRenderer>();
    if (renderer && !backgrounds.empty())
        renderer->sprite = backgrounds[Random::Range(0, static_cast<int>(backgrounds.size()))];
    else
        Log::Error("BackgroundScaling: no backgrounds or no sprite renderer on " + object().name());
    const Vector2 size = ComponentOf<BoxCollider2D>(&*background, *this)->size;
    // 2W across and 2H high: the whole view, stretched if the picture's proportions differ.
    transform().localScale(Vector3(2 * StickCamera::halfWidth() / size.x, 2 * StickCamera::halfHeight() / size.y, 1));
}

}  // namespace roomie
