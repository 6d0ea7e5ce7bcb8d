/*
 * Turns anchors, offsets and the object's Transform into a frame that maps a rectangle's own units
 * to screen pixels. Place does one step, from the parent's frame to the child's, and FrameOf
 * chains those steps from the canvas down to an object. The screen properties go through FrameOf,
 * so each read walks the tree again. The size and position setters rewrite only the two offsets.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace roomie {
namespace {

glm::mat3 translate(Vector2 t) {
    glm::mat3 m(1.0f);
    m[2][0] = t.x;
    m[2][1] = t.y;
    return m;
}

}  // namespace

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    ROOMIE_FIELDS(r, anchorMin, anchorMax, pivot, offsetMin, offsetMax);
    r.property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::sizeDelta);
    r.property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::anchoredPosition);
    r.property("screenRect", &RectTransform::screenRect);
    r.property("canvasSize", &RectTransform::size);
}

void RectTransform::sizeDelta(Vector2 size) {
    // Read before the offsets change, since it is computed from them. From the default rectangle,
    // a size of 200 by 100 gives offsets -100, -50 and 100, 50.
    const Vector2 at = anchoredPosition();
    offsetMin = at - size * pivot;
    offsetMax = at + size * (Vector2(1, 1) - pivot);
}

void RectTransform::anchoredPosition(Vector2 position) {
    const Vector2 size = sizeDelta();
    offsetMin = position - size * pivot;
    offsetMax = offsetMin + size;
}

UiFrame RectTransform::Place(const UiFrame& parent) const {
    const Vector2 lo = anchorMin * parent.size + offsetMin;
    const Vector2 hi = anchorMax * parent.size + offsetMax;
    const Vector2 size = hi - lo;
    const Transform& t = transform();
    const Vector2 pivotPoint = lo + size * pivot + Vector2(t.localPosition());
    const Vector3 s = t.localScale();
    const float a = t.localEulerAngles().z * math::kDeg2Rad;
    glm::mat3 turnScale(1.0f);
    turnScale[0][0] = std::cos(a) * s.x;
    turnScale[0][1] = std::sin(a) * s.x;
    turnScale[1][0] = -std::sin(a) * s.y;
    turnScale[1][1] = std::cos(a) * s.y;
    UiFrame f;
    // Works from right to left: the pivot goes to the origin, the rectangle is scaled, turned,
    // then moved to its place in the parent. Without the last factor it would turn about its
    // corner.
    f.toScreen = parent.toScreen * translate(pivotPoint) * turnScale * translate(-size * pivot);
    f.size = size;
    // One number for an uneven scale, the geometric mean: 4 by 1 counts as 2.
    f.scale = parent.scale * std::sqrt(std::abs(s.x * s.y));
    return f;
}

UiFrame RectTransform::FrameOf(const SceneObject& object) {
    Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) {
        const ScreenState& s = object.world().screen();
        UiFrame f;
        f.size = {static_cast<float>(s.width), static_cast<float>(s.height)};
        return f;
    }
    std::vector<const SceneObject*> chain;
    // Gathered upwards but placed in reverse, as each frame needs its parent's. The canvas's own
    // object is left out because rootFrame stands for it.
    for (const SceneObject* o = &object; o && o != &canvas->object(); o = o->parent()) chain.push_back(o);
    UiFrame f = canvas->rootFrame();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const RectTransform* rt = (*it)->GetComponent<RectTransform>()) f = rt->Place(f);
    return f;
}

UiFrame RectTransform::screenFrame() const { return FrameOf(object()); }

void RectTransform::OnEnable() { UiLayout::Invalidate(); }
void RectTransform::OnDisable() { UiLayout::Invalidate(); }

}  // namespace roomie
