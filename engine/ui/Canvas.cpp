/*
 * Turns the world's screen state into a scale and a root frame in canvas units, from which the
 * rectangles below are placed. Nothing is cached: each call reads the screen again. Enabling or
 * disabling also invalidates the layout.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiLayout.h"

namespace roomie {

void Canvas::Reflect(Reflector<Canvas>& r) {
    ROOMIE_FIELDS(r, referenceResolution, matchWidthOrHeight, sortingOrder);
    r.property("scaleFactor", &Canvas::scaleFactor);
}

// Blending in log2 makes doubling and halving cancel out. At match 0.5, a 2160x1920 screen on a
// 1080x1920 reference gives logs 1 and 0, so 2^0.5, about 1.41.
float Canvas::scaleFactor() const {
    const ScreenState& s = object().world().screen();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
    const float byWidth = std::log2(s.width / referenceResolution.x);
    const float byHeight = std::log2(s.height / referenceResolution.y);
    return std::exp2(math::Lerp(byWidth, byHeight, math::Clamp(matchWidthOrHeight, 0, 1)));
}

UiFrame Canvas::rootFrame() const {
    const ScreenState& s = object().world().screen();
    const float k = scaleFactor();
    UiFrame f;
    f.toScreen = glm::mat3(1.0f);
    f.toScreen[0][0] = k;
    f.toScreen[1][1] = k;
    f.size = {s.width / k, s.height / k};
    f.scale = k;
    return f;
}

// The walk goes on after a hit, so a nested canvas yields to the outermost.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::OnEnable() {
    EnabledList<Canvas>::Add(this);
    UiLayout::Invalidate();
}

void Canvas::OnDisable() {
    EnabledList<Canvas>::Remove(this);
    UiLayout::Invalidate();
}

}  // namespace roomie
