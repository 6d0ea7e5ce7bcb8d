#include "game/shop/WindowShop.h"

#include "engine/core/SceneObject.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/room/MainController.h"
#include "game/shop/CategoryButton.h"
#include "game/shop/ProductController.h"
#include "game/shop/ShopPanel.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowInfo.h"
#include "game/windows/Windows.h"

namespace roomie {

void WindowShop::Reflect(Reflector<WindowShop>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, categoryButtons, shopPanel, coinsText, bottomArea, roomInterface, currentProductIndex,
                  currentCategory);
    r.method("ChangeCategory", &WindowShop::ChangeCategory);
    r.method("btn_ChangeCategory", &WindowShop::btn_ChangeCategory);
    r.method("btn_ChangeProduct", &WindowShop::btn_ChangeProduct);
    r.method("btn_Buy", &WindowShop::btn_Buy);
    r.method("btn_Apply", &WindowShop::btn_Apply);
    r.method("btn_Unapply", &WindowShop::btn_Unapply);
    r.method("btn_BackToGameplay_", &WindowShop::btn_BackToGameplay_);
    r.method("UpdateProductsVisibility", &WindowShop::UpdateProductsVisibility);
}

void WindowShop::OnEnable() {
    UpdateCoinsCount();
    liftBottom(true);
    hiddenInterface_.clear();
    for (const auto& o : roomInterface)
        if (SceneObject* obj = o.get(); obj && obj->activeSelf()) {
            obj->SetActive(false);
            hiddenInterface_.push_back(obj);
        }
}

void WindowShop::Update() {
    if (liftedForLoadedBanner != AdsManager::bannerLoaded) liftBottom(bannerShownBelow);
}

void WindowShop::OnDisable() {
    UpdateProductsVisibility();
    for (const auto& o : hiddenInterface_)
        if (SceneObject* obj = o.get()) obj->SetActive(true);
    hiddenInterface_.clear();
}

void WindowShop::ChangeCategory(ProductCategory category) {
    UpdateProductsVisibility();
    currentCategory = category;
    ProductController* catalogue = productController();
    currentCategoryProducts = catalogue ? catalogue->ProductsInCategory(category) : std::vector<Product*>{};
    currentProductIndex = 0;
    for (int i = 0; i < static_cast<int>(currentCategoryProducts.size()); ++i)
        if (currentCategoryProducts[i]->IsApplied()) {
            currentProductIndex = i;
            break;
        }
    HideVariableProductsInCategory();
    UpdateProductInfo();
    updatePanelButton();
    UpdateCategoryButtons();
}

void WindowShop::btn_ChangeCategory(ProductCategory category) {
    ChangeCategory(category);
    SoundManager::PlaySound("Sounds/click");
}

void WindowShop::btn_ChangeProduct(int dir) {
    const int count = static_cast<int>(currentCategoryProducts.size());
    if (count == 0) return;
    currentProductIndex += dir;
    if (currentProductIndex == -1) currentProductIndex = count - 1;
    else if (currentProductIndex == count) currentProductIndex = 0;
    UpdateProductsVisibility();
    HideVariableProductsInCategory();
    UpdateProductInfo();
    updatePanelButton();
    SoundManager::PlaySound("Sounds/click");
}

void WindowShop::btn_Buy() {
    if (!currentProduct) return;
    const int balance = SaveManager::coinsCount();
    if (balance < currentProduct->price) {
        if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(kNoCoinsText, {}, "Ok");
        SoundManager::PlaySound("Sounds/noCoins");
        return;
    }
    SoundManager::PlaySound("Sounds/productBought");
    SaveManager::BuyProduct(currentProduct->id);
    SaveManager::coinsCount(balance - currentProduct->price);
    ApplyCurrentProduct();
    UpdateCoinsCount();
    popCounter();
}

void WindowShop::popCounter() {
    Text* label = coinsText.get();
    if (!label) return;
    Transform& t = label->transform();
    t.localScale(Vector3(kCounterPop));
    Tween::Scale(t, Vector3(1), kCounterPopSeconds).SetEase(Ease::OutBack);
}

void WindowShop::btn_Apply() {
    SoundManager::PlaySound("Sounds/apply");
    ApplyCurrentProduct();
}

void WindowShop::btn_Unapply() {
    SoundManager::PlaySound("Sounds/apply", kUnapplyPitch);
    UnapplyCurrentProduct();
}

void WindowShop::btn_BackToGameplay_() {
    MenuWindow::Return();
    UpdateProductsVisibility();
    Close();
}

void WindowShop::UpdateProductInfo() {
    const int count = static_cast<int>(currentCategoryProducts.size());
    currentProduct = currentProductIndex >= 0 && currentProductIndex < count
                         ? currentCategoryProducts[currentProductIndex]
                         : nullptr;
    if (ShopPanel* panel = shopPanel.get()) panel->ShowProduct(currentProduct);
    if (currentProduct) currentProduct->Show();
}

void WindowShop::UpdateCategoryButtons() {
    for (const auto& ref : categoryButtons)
        if (CategoryButton* b = ref.get()) b->SetActiveCategory(b->category == currentCategory);
}

void WindowShop::HideVariableProductsInCategory() {
    if (ProductController* catalogue = productController())
        for (Product* p : catalogue->VariableProductsInCategory(currentCategory)) p->Hide();
}

void WindowShop::ApplyCurrentProduct() {
    if (!currentProduct) return;
    currentProduct->Apply();
    updatePanelButton();
    UpdateProductsVisibility();
}

void WindowShop::UnapplyCurrentProduct() {
    if (!currentProduct) return;
    SaveManager::SetProductApplied(currentProduct->id, false);
    updatePanelButton();
    UpdateProductsVisibility();
}

void WindowShop::UpdateProductsVisibility() {
    if (ProductController* catalogue = productController()) catalogue->UpdateProductsVisibility();
}

void WindowShop::UpdateCoinsCount() {
    const std::string balance = std::to_string(SaveManager::coinsCount());
    if (Text* t = coinsText.get()) {
        if (coinsFontSize <= 0) coinsFontSize = t->fontSize;
        t->text = balance;
        ShopPanel::FitToWidth(*t, coinsFontSize);
    }
    // The room's own display too, which otherwise shows the old balance until the next scene.
    if (MainController* r = room(); r && r->coinsText.get()) r->UpdateCoinsCount();
}

MainController* WindowShop::room() { return Service<MainController>::Find(); }

void WindowShop::liftBottom(bool bannerShown) {
    bannerShownBelow = bannerShown;
    liftedForLoadedBanner = AdsManager::bannerLoaded;
    RectTransform* area = bottomArea.get();
    if (!area) return;
    float pixels = 0;
    if (bannerShown && AdsManager::bannerLoaded)
        if (const AdsManager* ads = Service<AdsManager>::Find()) pixels = ads->bannerSizePixels;
    const Canvas* canvas = area->object().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    area->offsetMin.y = scale > 0 ? pixels / scale : 0;
}

void WindowShop::unapplyOtherVariables() {
    if (!currentProduct || !currentProduct->isVariable) return;
    if (ProductController* catalogue = productController())
        for (Product* p : catalogue->VariableProductsInCategory(currentProduct->category)) p->Unapply();
}

void WindowShop::updatePanelButton() {
    if (ShopPanel* panel = shopPanel.get()) panel->UpdateButton(currentProduct);
}

}  // namespace roomie
