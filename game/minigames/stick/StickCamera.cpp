#include "game/minigames/stick/StickCamera.h"

#include <stdexcept>

#include "engine/render/Camera.h"

namespace roomie {

namespace {
// The game's world is measured in its camera's view: a scene without one stops the action that
// asked (a logged fault) instead of following nothing.
const Camera& camera() {
    const Camera* c = Camera::main();
    if (!c) throw std::logic_error("the stick game needs a main camera, and the scene has none");
    return *c;
}
}  // namespace

float StickCamera::halfHeight() { return camera().orthographicSize; }

float StickCamera::halfWidth() {
    const Camera& c = camera();
    return c.orthographicSize * c.aspect();
}

}  // namespace roomie
