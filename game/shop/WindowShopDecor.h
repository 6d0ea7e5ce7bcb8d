#pragma once
// The decor shop. The room itself is the shop window, so while it is open the room's 3D buttons
// and the advert banner are put away; closing brings both back as they were.
#include "game/shop/WindowShop.h"

namespace roomie {

class WindowShopDecor : public WindowShop {
    ROOMIE_REFLECT(WindowShopDecor)

    ProductController* productController() override;
    void Open() override;
    void Close() override;

protected:
    // A banner that finishes loading while the shop is open shows itself: put it away too.
    void Update() override;
    // A scene load with the shop open must not leave the banner away.
    void OnDestroy() override;

private:
    // The category the shop opens on: the first one (value 0) when the catalogue lists anything
    // there, else the category of the first tab.
    ProductCategory openingCategory();
    void setRoomButtonsShown(bool shown);
    void setBannerShown(bool shown);

    bool mainButtonsWereActive = true;
    bool modeButtonsWereActive = true;
    bool roomTakenAway = false;
    bool bannerWasLoaded = false;  // when the banner was last put away
};

}  // namespace roomie
