/*
 * Collect replaces the stored handles with those of one search, and AnyOpen reads them until a
 * window active in the hierarchy turns up; null handles are skipped.
 */
#include "game/windows/OpenWindows.h"

#include "engine/core/World.h"
#include "game/windows/GUIWindow.h"

namespace roomie {

void OpenWindows::Collect() {
    windows_.clear();
    for (GUIWindow* w : World::FindObjectsOfType<GUIWindow>(true)) windows_.emplace_back(w);
}

bool OpenWindows::AnyOpen() const {
    for (const Ref<GUIWindow>& w : windows_)
        if (const GUIWindow* window = w.get(); window && window->object().activeInHierarchy()) return true;
    return false;
}

}  // namespace roomie
