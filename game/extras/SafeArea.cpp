/*
 * Turns the screen's safe area into panel anchors, checking on Awake and on every Update but
 * recomputing only when the rectangle differs from the last one applied.
 */
#include "game/extras/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace roomie {

void SafeArea::Reflect(Reflector<SafeArea>& r) { ROOMIE_FIELDS(r, Panel, LastSafeArea); }

void SafeArea::Awake() {
    Panel = GetComponent<RectTransform>();
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = Screen::safeArea();
    if (area != LastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Rect area) {
    LastSafeArea = area;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    RectTransform& panel = *Panel;
    // Anchors are fractions of the screen: a y of 100 on a 2000 pixel height gives 0.05.
    panel.anchorMin = Vector2(area.x / w, area.y / h);
    panel.anchorMax = Vector2((area.x + area.width) / w, (area.y + area.height) / h);
}

}  // namespace roomie
