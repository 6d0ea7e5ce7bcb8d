#pragma once
// A UI rectangle inside its parent's: anchors (fractions of the parent) plus offsets (canvas
// units) give its corners; the pivot is where it scales and turns. The object's Transform adds to
// it: localPosition moves the rectangle (canvas units), localScale scales it about the pivot and
// localEulerAngles.z turns it, so tweens of position and scale work on UI too.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiFrame.h"

namespace roomie {

class RectTransform : public Behaviour {
    ROOMIE_REFLECT(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offsetMin{-50, -50};   // lower-left corner from the lower-left anchor
    Vector2 offsetMax{50, 50};     // upper-right corner from the upper-right anchor

    // offsetMax - offsetMin; setting keeps the anchored position.
    Vector2 sizeDelta() const { return offsetMax - offsetMin; }
    void sizeDelta(Vector2 size);
    // The pivot's place relative to the anchors' reference point; setting keeps the size.
    Vector2 anchoredPosition() const { return offsetMin + sizeDelta() * pivot; }
    void anchoredPosition(Vector2 position);

    // This rectangle placed in its parent's frame.
    UiFrame Place(const UiFrame& parent) const;
    // The rectangle on the screen now, through every parent up to the canvas (the whole screen in
    // pixels when there is no canvas).
    UiFrame screenFrame() const;
    // Axis-aligned pixels on screen.
    Rect screenRect() const { return screenFrame().Bounds(); }
    // Size in canvas units.
    Vector2 size() const { return screenFrame().size; }
    // The frame of any object of a UI tree: its own rectangle, else its parent's.
    static UiFrame FrameOf(const SceneObject& object);

protected:
    // A rectangle that comes or goes reshapes the UI: its layout gathers again.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
