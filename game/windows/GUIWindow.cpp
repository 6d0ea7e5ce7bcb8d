/*
 * Opens a window by activating its object and tweening its panel from 0.9 of the resting scale to
 * full, and closes it by deactivating the object. The panel and its resting scale are worked out
 * on the first opening and kept for later ones.
 */
#include "game/windows/GUIWindow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SoundManager.h"

namespace roomie {
namespace {

// Compared with a squared length, so it amounts to a length of 1e-5.
constexpr float kZeroSizeSquared = 1e-10f;  // below this the resting size was never captured

}  // namespace

void GUIWindow::Reflect(Reflector<GUIWindow>& r) {
    ROOMIE_FIELDS(r, popup, openSound, startSize);
    r.method("Open", &GUIWindow::Open);
    r.method("Close", &GUIWindow::Close);
}

// Searches direct children only and takes the first match; without one, popup stays empty and Open
// logs the error.
void GUIWindow::findPopup() {
    SceneObject& self = object();
    for (int i = 0; i < self.childCount(); ++i) {
        SceneObject* c = self.child(i);
        if (c && c->name() == kPanelName) {
            popup = &c->transform();
            return;
        }
    }
}

void GUIWindow::Open() {
    if (!popup.get()) findPopup();
    Transform* panel = popup.get();
    // Has to come before the shrink below, or 0.9 of the size would be stored as the resting one.
    // A startSize already set by the scene data is kept.
    if (panel && glm::dot(startSize, startSize) < kZeroSizeSquared) startSize = panel->localScale();
    object().SetActive(true);
    if (panel) {
        // Every opening starts from the same size, whatever an interrupted pop had reached.
        panel->localScale(startSize * kOpenStartScale);
        // OutBack runs slightly past the target before settling, which makes the pop.
        Tween::Scale(*panel, startSize, kOpenSeconds).SetEase(Ease::OutBack);
    } else {
        Log::Error(object().path() + ": a window needs a popup or a child named \"Panel\" to open");
    }
    if (openSound) SoundManager::PlaySound(kSound, 1.0f);
}

void GUIWindow::Close() {
    if (openSound) SoundManager::PlaySound(kSound, kCloseSoundPitch);
    object().SetActive(false);
}

}  // namespace roomie
