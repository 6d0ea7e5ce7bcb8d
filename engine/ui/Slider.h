#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rectangle grows to the value and the handle follows it (their anchors are set from the value).
// Every change, from the pointer or from code or data writing `value`, invokes onValueChanged
// with the new value (once per frame at most for writes to the field).
#include "engine/core/Handle.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace roomie {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

namespace roomie {

class Slider : public Selectable {
    ROOMIE_REFLECT(Slider)

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    BoundEvent onValueChanged;

    // Sets the value (clamped, rounded for whole numbers) and invokes onValueChanged if it moved.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void normalizedValue(float t);
    // The value a pointer at this screen point would pick.
    float ValueAt(Vector2 screen) const;

protected:
    void Awake() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;

private:
    float clampValue(float v) const;
    void apply(float v, bool notify);
    void updateVisuals();
    float notified_ = 0;
};

}  // namespace roomie
