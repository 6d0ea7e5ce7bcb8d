/*
 * Runs the decor shop around two things it shares with the rest of the scene: the room's button
 * groups and the advert banner. Open hides both and Close restores them, with roomTakenAway
 * marking the stretch between. Update hides the banner again if it loads during that stretch, and
 * OnDestroy shows it if the window goes away before Close.
 */
#include "game/shop/WindowShopDecor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdsManager.h"
#include "game/core/Services.h"
#include "game/room/MainController.h"
#include "game/shop/CategoryButton.h"
#include "game/shop/DecorController.h"

namespace roomie {
namespace {

SceneObject* objectOf(const Ref<Transform>& t) { return t.get() ? &t->object() : nullptr; }

}  // namespace

void WindowShopDecor::Reflect(Reflector<WindowShopDecor>& r) { r.base<WindowShop>(); }

ProductController* WindowShopDecor::productController() { return DecorController::Instance.get(); }

void WindowShopDecor::Open() {
    WindowShop::Open();
    setRoomButtonsShown(false);
    setBannerShown(false);
    liftBottom(false);
    ChangeCategory(openingCategory());
}

void WindowShopDecor::Close() {
    if (DecorController* decor = DecorController::Instance.get()) decor->UpdateProductsVisibility();
    setBannerShown(true);
    setRoomButtonsShown(true);
    WindowShop::Close();
}

void WindowShopDecor::Update() {
    WindowShop::Update();
    // bannerWasLoaded holds the state at the last setBannerShown call, so this passes on the
    // change from not loaded to loaded. The call below then records true, and later frames stop
    // here.
    if (!roomTakenAway || bannerWasLoaded || !AdsManager::bannerLoaded) return;
    setBannerShown(false);
}

void WindowShopDecor::OnDestroy() {
    // Close clears the flag, so a window closed before it is destroyed does not ask for the banner
    // a second time.
    if (roomTakenAway) setBannerShown(true);
}

ProductCategory WindowShopDecor::openingCategory() {
    constexpr auto first = static_cast<ProductCategory>(0);
    DecorController* decor = DecorController::Instance.get();
    if (decor && !decor->ProductsInCategory(first).empty()) return first;
    for (const auto& ref : categoryButtons)
        if (CategoryButton* b = ref.get()) return b->category;
    return first;
}

void WindowShopDecor::setRoomButtonsShown(bool shown) {
    MainController* controller = room();
    SceneObject* mainButtons = controller ? objectOf(controller->mainButtons) : nullptr;
    SceneObject* modeButtons = controller ? objectOf(controller->modeButtons) : nullptr;
    // A second hide returns early: reading activeSelf again would record false for buttons this
    // window hid itself, and the restore would then leave them hidden.
    if (!shown) {
        // Remembered, so closing does not bring back buttons the current mode keeps hidden.
        if (roomTakenAway) return;
        mainButtonsWereActive = mainButtons && mainButtons->activeSelf();
        modeButtonsWereActive = modeButtons && modeButtons->activeSelf();
        if (mainButtons) mainButtons->SetActive(false);
        if (modeButtons) modeButtons->SetActive(false);
        roomTakenAway = true;
        return;
    }
    // Without a hide before it, a restore would apply the fields' initial true and could switch on
    // buttons that were off.
    if (!roomTakenAway) return;
    if (modeButtons) modeButtons->SetActive(modeButtonsWereActive);
    if (mainButtons) mainButtons->SetActive(mainButtonsWereActive);
    roomTakenAway = false;
}

void WindowShopDecor::setBannerShown(bool shown) {
    // Recorded before the early return below, so without an ads manager Update still counts the
    // load as handled and does not call again every frame.
    bannerWasLoaded = AdsManager::bannerLoaded;
    // Found, not made: a scene being torn down, or one without adverts, has no banner to move.
    AdsManager* ads = Service<AdsManager>::Find();
    if (!ads) return;
    if (shown) ads->ShowBanner();
    else ads->HideBanner();
}

}  // namespace roomie
