#include "game/ui/WindowGameplay.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void WindowGameplay::Reflect(Reflector<WindowGameplay>& r) { r.base<GUIWindow>(); }

void WindowGameplay::Open() { object().SetActive(true); }

void WindowGameplay::OpenFromMenu(GUIWindow* window) {
    if (!window) return;
    window->Open();
    GUIWindow::Close();
}

}  // namespace roomie
