/*
 * Derives half extents from the main camera, which must exist: size 5 and aspect 0.5 give a half
 * width of 2.5.
 */
#include "game/minigames/stick/StickCamera.h"

#include "engine/render/Camera.h"

namespace roomie {

float StickCamera::halfHeight() { return Camera::main()->orthographicSize; }

float StickCamera::halfWidth() {
    const Camera* camera = Camera::main();
    return camera->orthographicSize * camera->aspect();
}

}  // namespace roomie
