#pragma once
// The coin shop: the balance, and the way to more coins (the advert offer). Returns to the menu.
#include "game/core/WalletListener.h"
#include "game/windows/GUIWindow.h"

namespace roomie {

class Text;

class WindowCoinShop : public GUIWindow {
    ROOMIE_REFLECT(WindowCoinShop)

    Ref<Text> coinsCount;

    void UpdateCoinsCount();
    void _BackToGameplay_();

protected:
    // Coins that arrive while the shop is open (a watched advert) show at once.
    void OnEnable() override;
    void OnDisable() override;

private:
    WalletListener coinsListener_;
};

}  // namespace roomie
