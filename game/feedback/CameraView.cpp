/*
 * Projects the point to pixels and tests it against the widened screen rectangle.
 */
#include "game/feedback/CameraView.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace roomie {

bool CameraView::Contains(Vector3 world, float margin) {
    const Camera* cam = Camera::main();
    if (!cam) return true;
    const Vector3 p = cam->WorldToScreenPoint(world);
    const float mx = margin * Screen::width(), my = margin * Screen::height();
    // Points behind the camera can project inside the rectangle too, so depth must be positive.
    return p.z > 0 && p.x >= -mx && p.y >= -my && p.x <= Screen::width() + mx && p.y <= Screen::height() + my;
}

}  // namespace roomie
