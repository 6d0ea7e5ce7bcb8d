#pragma once
// The root of a screen-space UI: its children lay out in canvas units that scale with the screen
// from a reference resolution (match width 0 .. height 1, blended logarithmically). Canvases draw
// over every camera, by sortingOrder, each in hierarchy order.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiFrame.h"

namespace roomie {

class Canvas : public Behaviour {
    ROOMIE_REFLECT(Canvas)

    Vector2 referenceResolution{1080, 1920};  // canvas units
    float matchWidthOrHeight = 0;             // 0: width decides the scale, 1: height
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units.
    UiFrame rootFrame() const;
    // The outermost canvas above or at `object`, or null when it is not UI.
    static Canvas* RootOf(const SceneObject& object);

protected:
    // Joins and leaves the list of enabled ones (EnabledList), so looking it up walks no tree; the
    // UI's layout gathers again.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
