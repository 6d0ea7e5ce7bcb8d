#pragma once
// A shop window over one catalogue: one category at a time, one product of it at a time, shown
// live in the scene. Browsing previews the current product even when it is not applied; every way
// away from it puts the catalogue back to what is applied.
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/WalletListener.h"
#include "game/shop/Product.h"
#include "game/shop/ProductRef.h"
#include "game/windows/GUIWindow.h"

namespace roomie {

class CategoryButton;
class MainController;
class ProductController;
class RectTransform;
class ShopPanel;
class Text;

class WindowShop : public GUIWindow {
    ROOMIE_REFLECT(WindowShop)

    static constexpr float kUnapplyPitch = 0.8f;
    static constexpr const char* kNoCoinsText = "Have no coins";
    static constexpr float kCounterPop = 1.25f;     // the balance's scale right after a purchase
    static constexpr float kCounterPopSeconds = 0.3f;

    std::vector<Ref<CategoryButton>> categoryButtons;
    Ref<ShopPanel> shopPanel;
    Ref<Text> coinsText;  // the balance, kept in view while shopping
    Ref<RectTransform> bottomArea;  // the tabs and the panel, kept clear of the advert banner
    // The room's own controls (its interface, the music bar), out of sight while shopping: the shop
    // takes every touch, so showing them would only invite taps that do nothing.
    std::vector<Ref<SceneObject>> roomInterface;
    // Fixed when the category is chosen. Held by id: a product the catalogue no longer lists reads
    // as none instead of pointing into a list that is gone.
    std::vector<ProductRef> currentCategoryProducts;
    int currentProductIndex = 0;
    ProductRef currentProduct;
    ProductCategory currentCategory = ProductCategory::Outfit;

    // The catalogue this shop sells from; none in the base.
    virtual ProductController* productController() { return nullptr; }

    void ChangeCategory(ProductCategory category);
    void btn_ChangeCategory(ProductCategory category);
    void btn_ChangeProduct(int dir);
    void btn_Buy();
    void btn_Apply();
    void btn_Unapply();
    void btn_BackToGameplay_();
    void UpdateProductInfo();
    void UpdateCategoryButtons();
    void HideVariableProductsInCategory();
    virtual void ApplyCurrentProduct();
    void UnapplyCurrentProduct();
    virtual void UpdateProductsVisibility();
    // The balance label; it follows the wallet while the shop is open.
    void UpdateCoinsCount();

protected:
    void OnEnable() override;
    // A banner may finish loading while the shop is open.
    void Update() override;
    // However the window goes away, no preview outlives it.
    void OnDisable() override;
    void updatePanelButton();
    // The main room's controller, if the scene has one.
    static MainController* room();
    // Raises the bottom area by the banner's height while the banner shows, else puts it down.
    void liftBottom(bool bannerShown);

private:
    void popCounter();

    float coinsFontSize = 0;  // the balance label's size in scene data, read at the first update
    bool bannerShownBelow = true;   // whether the banner shows under this shop
    bool liftedForLoadedBanner = false;
    std::vector<Ref<SceneObject>> hiddenInterface_;  // what this opening hid, to show again
    WalletListener coinsListener_;
};

}  // namespace roomie
