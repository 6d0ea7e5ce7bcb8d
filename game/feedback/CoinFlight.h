#pragma once
// Coins that feel like coins: whenever the wallet's balance grows, a few coins fly from where they
// came from (the screen's middle, or the point a giver named) into the counter, which pops as each
// lands; when it shrinks (a purchase) they fly out of the counter and fade. Pure decoration on a
// canvas of its own: the counter's text changes when the wallet says, whatever flies, and nothing
// here takes a touch or plays a sound.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Canvas;
class Image;
class RectTransform;

class CoinFlight : public Behaviour {
    ROOMIE_REFLECT(CoinFlight)

    static constexpr float kFlySeconds = 0.55f;
    static constexpr float kStagger = 0.06f;      // seconds between two coins
    static constexpr float kPopScale = 1.18f;     // the counter's size as a coin lands
    static constexpr float kPopSeconds = 0.16f;
    static constexpr int kCoinsPerFlight = 6;     // at most; fewer for small amounts
    static constexpr int kCoinValue = 25;         // coins of the balance one flying coin stands for

    Ref<Canvas> canvas;               // this layer's canvas, for its scale
    Ref<RectTransform> counter;       // the coins pill that pops
    Ref<RectTransform> counterIcon;   // where the coins land and leave from
    std::vector<Ref<Image>> coins;    // the flying coins, reused
    int flying = 0;                   // coins in the air (read-only outside)
    int flights = 0;                  // flights begun since the scene started (read-only outside)

    // The screen point (pixels) the next earned coins fly from; without one, the screen's middle.
    static void FlyNextFrom(Vector2 screen) { nextOrigin_ = screen; }
    // Coins of `delta` (above 0 earned, below 0 spent) fly now.
    void Fly(int delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Launch(Image& coin, Vector2 from, Vector2 to, float delay, bool landing, bool fadeOut);
    Vector2 IconPoint() const;
    void Pop();

    static inline std::optional<Vector2> nextOrigin_;
    WalletListener coinsListener_;
    int lastBalance_ = 0;
    int nextCoin_ = 0;
};

}  // namespace roomie
