/*
 * Keeps a value in its range, reports its changes and moves the fill and handle to match. Pointer
 * input, setters and direct writes to the field all end in apply, which clamps, records, redraws
 * and then notifies. The visuals are driven through anchors, so they follow the parent's size
 * without further work.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Slider::Reflect(Reflector<Slider>& r) {
    r.base<Selectable>();
    ROOMIE_FIELDS(r, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value, onValueChanged);
    r.method("SetValue", &Slider::SetValue);
    r.method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    r.property("normalizedValue", &Slider::normalizedValue, &Slider::normalizedValue);
}

float Slider::clampValue(float v) const {
    // The limits may come in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::apply(float v, bool notify) {
    v = clampValue(v);
    value = v;
    const bool moved = v != notified_;
    // Recorded before the event runs, so a listener that sets the same value again raises no
    // second event. Silent changes are recorded too, or Update would report them.
    notified_ = v;
    updateVisuals();
    if (moved && notify) onValueChanged.Invoke({Json(v)});
}

void Slider::SetValue(float v) { apply(v, true); }
void Slider::SetValueWithoutNotify(float v) { apply(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work as well: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float t) { SetValue(math::Lerp(minValue, maxValue, t)); }

// Applies the starting value to the visuals without raising the event.
void Slider::Awake() { SetValueWithoutNotify(value); }

void Slider::Update() {
    // Catches writes made straight to the field, which then clamp and notify like SetValue.
    if (value != notified_) SetValue(value);
}

float Slider::ValueAt(Vector2 screen) const {
    // The handle moves inside its parent; without a handle the fill's parent, else the slider.
    const SceneObject* area = &object();
    if (RectTransform* h = handleRect.get(); h && h->object().parent()) area = h->object().parent();
    else if (RectTransform* f = fillRect.get(); f && f->object().parent()) area = f->object().parent();
    const UiFrame frame = RectTransform::FrameOf(*area);
    const Vector2 local = frame.Local(screen);
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const float length = vertical ? frame.size.y : frame.size.x;
    // Right to left, a pointer at 50 of 200 gives 0.25, flipped to 0.75; over 0 to 10 that is 7.5,
    // or 8 with whole numbers.
    float t = length > 0 ? (vertical ? local.y : local.x) / length : 0;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    return clampValue(math::Lerp(minValue, maxValue, std::clamp(t, 0.0f, 1.0f)));
}

void Slider::OnPointerDown() {
    Selectable::OnPointerDown();
    if (interactable) SetValue(ValueAt(Input::mousePosition()));
}

void Slider::OnPointerDrag() {
    if (interactable) SetValue(ValueAt(Input::mousePosition()));
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float at = reverse ? 1 - t : t;
    if (RectTransform* f = fillRect.get()) {
        // The fill stretches from the starting side: at 0.25 right to left, lo.x becomes 0.75 and
        // it covers the right quarter.
        Vector2 lo{0, 0}, hi{1, 1};
        (vertical ? (reverse ? lo.y : hi.y) : (reverse ? lo.x : hi.x)) = at;
        f->anchorMin = lo;
        f->anchorMax = hi;
    }
    if (RectTransform* h = handleRect.get()) {
        // Both anchors meet at one point along the axis, so the handle's offsets alone set its
        // length there; across it, the anchors span the parent.
        Vector2 lo{0, 0}, hi{1, 1};
        if (vertical) lo.y = hi.y = at;
        else lo.x = hi.x = at;
        h->anchorMin = lo;
        h->anchorMax = hi;
    }
}

}  // namespace roomie
