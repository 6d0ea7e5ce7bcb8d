/*
 * Drives browsing and buying in one catalogue. ChangeCategory fills the list of products held by
 * id and picks an index; UpdateProductInfo turns that index into currentProduct, which the panel,
 * the preview and the buy, apply and unapply handlers then read. A preview is just a scene object
 * switched on, so UpdateProductsVisibility ends it by setting the whole catalogue back. OnEnable
 * prepares the balance, the bottom area and the room controls but chooses no category: that takes
 * a call to ChangeCategory.
 */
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
#include "game/core/Inventory.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/core/Wallet.h"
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
    ROOMIE_FIELDS(r, categoryButtons, shopPanel, coinsText, bottomArea, roomInterface, currentCategoryProducts,
                  currentProductIndex, currentProduct, currentCategory);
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
    coinsListener_.Listen([this] { UpdateCoinsCount(); });
    liftBottom(true);
    hiddenInterface_.clear();
    for (const auto& o : roomInterface)
        if (SceneObject* obj = o.get(); obj && obj->activeSelf()) {
            obj->SetActive(false);
            hiddenInterface_.push_back(obj);
        }
}

void WindowShop::Update() {
    // Compares with the state used for the last layout, so the area is moved once per change and
    // not in every frame.
    if (liftedForLoadedBanner != AdsManager::bannerLoaded) liftBottom(bannerShownBelow);
}

void WindowShop::OnDisable() {
    coinsListener_.Stop();
    UpdateProductsVisibility();
    for (const auto& o : hiddenInterface_)
        if (SceneObject* obj = o.get()) obj->SetActive(true);
    hiddenInterface_.clear();
}

void WindowShop::ChangeCategory(ProductCategory category) {
    UpdateProductsVisibility();
    currentCategory = category;
    currentCategoryProducts.clear();
    if (ProductController* catalogue = productController())
        for (const Product* p : catalogue->ProductsInCategory(category))
            currentCategoryProducts.emplace_back(*catalogue, p->id);
    // Opens on the first applied product, or on the first listed one if none is applied. With
    // products 2 and 4 applied, the index becomes 2.
    currentProductIndex = 0;
    for (int i = 0; i < static_cast<int>(currentCategoryProducts.size()); ++i)
        if (const Product* p = currentCategoryProducts[i].get(); p && p->IsApplied()) {
            currentProductIndex = i;
            break;
        }
    // Hiding must come before UpdateProductInfo, which shows the current product; the other way
    // round a variable product's own preview would be hidden again.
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
    // The wrap expects steps of -1 or 1: with three products, -1 from index 0 leads to 2, and 1
    // from index 2 leads to 0.
    if (currentProductIndex == -1) currentProductIndex = count - 1;
    else if (currentProductIndex == count) currentProductIndex = 0;
    // Ends the previous preview. The call after it hides variable products only, so without this
    // an unapplied product of the other kind would stay visible.
    UpdateProductsVisibility();
    HideVariableProductsInCategory();
    UpdateProductInfo();
    updatePanelButton();
    SoundManager::PlaySound("Sounds/click");
}

void WindowShop::btn_Buy() {
    const Product* product = currentProduct.get();
    if (!product) return;
    // A refusal returns early and leaves the product unapplied; the other two results go on to
    // apply it.
    switch (Inventory::Buy(product->Item())) {
        case Inventory::Purchase::Refused:
            if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(kNoCoinsText, {}, "Ok");
            SoundManager::PlaySound("Sounds/noCoins");
            return;
        case Inventory::Purchase::Bought:
            SoundManager::PlaySound("Sounds/productBought");
            popCounter();
            break;
        case Inventory::Purchase::AlreadyOwned:   // nothing to pay again: it is only put on
            break;
    }
    ApplyCurrentProduct();
}

void WindowShop::popCounter() {
    Text* label = coinsText.get();
    if (!label) return;
    Transform& t = label->transform();
    // The label jumps to 1.25 and eases back over 0.3 seconds. OutBack dips slightly below 1
    // before settling there.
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
    // An empty category leaves index 0 out of range, so the current product becomes none and the
    // panel is given null.
    currentProduct = currentProductIndex >= 0 && currentProductIndex < count
                         ? currentCategoryProducts[currentProductIndex]
                         : ProductRef();
    Product* product = currentProduct.get();
    if (ShopPanel* panel = shopPanel.get()) panel->ShowProduct(product);
    if (product) product->Show();
}

void WindowShop::UpdateCategoryButtons() {
    for (const auto& ref : categoryButtons)
        if (CategoryButton* b = ref.get()) b->SetActiveCategory(b->category == currentCategory);
}

void WindowShop::HideVariableProductsInCategory() {
    if (ProductController* catalogue = productController())
        for (Product* p : catalogue->VariableProductsInCategory(currentCategory)) p->Hide();
}

// The one-of-a-kind rule spans the shop's own catalogue, clothes and decor alike.
void WindowShop::ApplyCurrentProduct() {
    const Product* product = currentProduct.get();
    if (!product) return;
    if (ProductController* catalogue = productController()) catalogue->ApplyProduct(*product);
    else Inventory::Apply(product->Item());
    updatePanelButton();
    // Applying may have replaced another product of the group, so the whole catalogue is refreshed
    // and not just this record.
    UpdateProductsVisibility();
}

void WindowShop::UnapplyCurrentProduct() {
    const Product* product = currentProduct.get();
    if (!product) return;
    Inventory::Unapply(product->Item());
    updatePanelButton();
    // A product taken off vanishes from the scene although it is still the current one, because
    // nothing here previews it again.
    UpdateProductsVisibility();
}

void WindowShop::UpdateProductsVisibility() {
    if (ProductController* catalogue = productController()) catalogue->UpdateProductsVisibility();
}

void WindowShop::UpdateCoinsCount() {
    const std::string balance = std::to_string(Wallet::balance());
    if (Text* t = coinsText.get()) {
        // Remembered once, before FitToWidth can shrink the label. Reading it later would take a
        // shrunken size as the full one, and a shorter balance could not grow back.
        if (coinsFontSize <= 0) coinsFontSize = t->fontSize;
        t->text = balance;
        ShopPanel::FitToWidth(*t, coinsFontSize);
    }
}

MainController* WindowShop::room() { return Service<MainController>::Find(); }

void WindowShop::liftBottom(bool bannerShown) {
    bannerShownBelow = bannerShown;
    // Stored before the check for a missing area; otherwise Update would call this again in every
    // frame.
    liftedForLoadedBanner = AdsManager::bannerLoaded;
    RectTransform* area = bottomArea.get();
    if (!area) return;
    float pixels = 0;
    if (bannerShown && AdsManager::bannerLoaded)
        if (const AdsManager* ads = Service<AdsManager>::Find()) pixels = ads->bannerSizePixels;
    const Canvas* canvas = area->object().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The banner is measured in screen pixels but the offset in canvas units: 150 pixels at a
    // scale of 1.5 raise the area by 100. A scale of 0 gives no lift instead of a division by
    // zero.
    area->offsetMin.y = scale > 0 ? pixels / scale : 0;
}

void WindowShop::updatePanelButton() {
    if (ShopPanel* panel = shopPanel.get()) panel->UpdateButton(currentProduct.get());
}

}  // namespace roomie
