#pragma once
// A purchase that feels like one: when the wallet's balance drops while a shop window is open, a
// ring of stars bursts from the bought product's picture. Heard from the wallet, so no purchase
// code knows of it; decoration on the coin flight's canvas, over the windows, taking no touch.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Canvas;
class Image;

class PurchaseSparkle : public Behaviour {
    ROOMIE_REFLECT(PurchaseSparkle)

    static constexpr float kSeconds = 0.6f;
    static constexpr float kReach = 190;   // canvas units the stars fly from the picture's middle

    Ref<Canvas> canvas;
    std::vector<Ref<Image>> stars;
    int bursts = 0;   // since the scene started (read-only outside)

    // Bursts from the open shop's product picture; nothing when no shop is open.
    void Burst();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    WalletListener coinsListener_;
    int lastBalance_ = 0;
};

}  // namespace roomie
