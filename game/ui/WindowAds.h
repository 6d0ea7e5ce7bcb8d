#pragma once
// The offer of a rewarded advert for coins: the watch button while an advert is ready, a greyed one
// while none is. The state is taken when the window opens.
#include "game/windows/GUIWindow.h"

namespace roomie {

class SceneObject;

class WindowAds : public GUIWindow {
    ROOMIE_REFLECT(WindowAds)

    Ref<SceneObject> buttonEnable;
    Ref<SceneObject> buttonDisabled;

    void Open() override;
    void UpdateButton();
    void BUTTON_Watch();
    void BUTTON_Close();
};

}  // namespace roomie
