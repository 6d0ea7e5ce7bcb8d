#include "game/minigames/stick/BackgroundScaling.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Services.h"
#include "game/minigames/stick/StickCamera.h"

namespace roomie {

void BackgroundScaling::Reflect(Reflector<BackgroundScaling>& r) { ROOMIE_FIELDS(r, background, backgrounds); }

void BackgroundScaling::Start() {
    // No skies to choose from: the picture the renderer has stays.
    if (!backgrounds.empty()) {
        const int index = Random::Range(0, static_cast<int>(backgrounds.size()));
        ComponentOf<SpriteRenderer>(&object(), *this)->sprite = backgrounds[index];
    }
    const Vector2 size = ComponentOf<BoxCollider2D>(&*background, *this)->size;
    // 2W across and 2H high: the whole view, stretched if the picture's proportions differ.
    transform().localScale(Vector3(2 * StickCamera::halfWidth() / size.x, 2 * StickCamera::halfHeight() / size.y, 1));
}

}  // namespace roomie
