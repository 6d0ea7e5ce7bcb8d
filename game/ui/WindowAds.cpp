/*
 * Offers a rewarded advert: opening refreshes the two button objects, and watching hands over to
 * MainController and closes the window.
 */
#include "game/ui/WindowAds.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdsManager.h"
#include "game/room/MainController.h"

namespace roomie {

void WindowAds::Reflect(Reflector<WindowAds>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, buttonEnable, buttonDisabled);
    r.method("UpdateButton", &WindowAds::UpdateButton);
    r.method("BUTTON_Watch", &WindowAds::BUTTON_Watch);
    r.method("BUTTON_Close", &WindowAds::BUTTON_Close);
}

void WindowAds::Open() {
    GUIWindow::Open();
    UpdateButton();
}

void WindowAds::UpdateButton() {
    // One reading drives both objects, so they never show together. An advert that becomes ready
    // later changes nothing here until UpdateButton is called again.
    const bool ready = AdsManager::Instance()->IsRewardedAdLoaded();
    if (SceneObject* on = buttonEnable.get()) on->SetActive(ready);
    if (SceneObject* off = buttonDisabled.get()) off->SetActive(!ready);
}

void WindowAds::BUTTON_Watch() {
    MainController::Instance()->WatchAds();
    Close();
}

void WindowAds::BUTTON_Close() { Close(); }

}  // namespace roomie
