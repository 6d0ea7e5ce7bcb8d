/*
 * Turns a change of the wallet's balance into a flight of pooled coin images. The wallet listener
 * works out the delta and hands it to Fly, which picks the two ends and the number of coins and
 * starts them through Launch; a landing coin calls Pop on the counter. Flights are laid out in
 * canvas units, so screen pixels are divided by the canvas scale first. The origin set by
 * FlyNextFrom is static and serves one flight, so it must be set before the balance changes.
 */
#include "game/feedback/CoinFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/shop/WindowShop.h"

namespace roomie {

namespace {
constexpr float kScatter = 90;      // canvas units the coins start spread round their origin
constexpr float kSpentDrop = 260;   // canvas units spent coins fall below the counter
constexpr float kGoldenAngle = 2.39996323f;  // radians
}  // namespace

void CoinFlight::Reflect(Reflector<CoinFlight>& r) {
    ROOMIE_FIELDS(r, canvas, counter, counterIcon, coins, flying, flights);
    r.method("Fly", &CoinFlight::Fly);
}

void CoinFlight::OnEnable() {
    // Taken before listening, so the first change is measured from the balance at this enabling
    // and what moved while disabled starts no flight.
    lastBalance_ = Wallet::balance();
    for (auto& c : coins)
        if (Image* i = c.get()) i->object().SetActive(false);
    coinsListener_.Listen([this] {
        const int now = Wallet::balance();
        const int delta = now - lastBalance_;
        lastBalance_ = now;
        Fly(delta);
    });
}

void CoinFlight::OnDisable() {
    coinsListener_.Stop();
    // The origin is static and would outlast this object; clearing it keeps a stale point out of a
    // later flight.
    nextOrigin_.reset();
}

Vector2 CoinFlight::IconPoint() const {
    const Canvas* c = canvas.get();
    const float scale = c ? std::max(c->scaleFactor(), 0.01f) : 1.0f;
    const RectTransform* target = counterIcon.get() ? counterIcon.get() : counter.get();
    // While shopping the room's counter is out of sight; the shop's own balance stands for it.
    for (WindowShop* shop : World::FindObjectsOfType<WindowShop>(false))
        if (Text* t = shop->coinsText.get(); t && shop->object().activeInHierarchy())
            if (auto* r = t->GetComponent<RectTransform>()) target = r;
    if (!target) return Vector2(0);
    const Rect r = target->screenRect();
    return Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f) / scale;
}

void CoinFlight::Fly(int delta) {
    if (delta == 0 || coins.empty() || !isActiveAndEnabled()) return;
    const Canvas* c = canvas.get();
    const float scale = c ? std::max(c->scaleFactor(), 0.01f) : 1.0f;
    const Vector2 icon = IconPoint();
    const Vector2 middle(Screen::width() * 0.5f / scale, Screen::height() * 0.5f / scale);
    const Vector2 origin = nextOrigin_ ? *nextOrigin_ / scale : middle;
    nextOrigin_.reset();
    // With six images in the pool, a delta of 10 gives 0 and is raised to 3 coins, 100 gives 4,
    // and 500 gives 20, cut to 6.
    const int count = std::clamp(std::abs(delta) / kCoinValue, 3, std::min<int>(kCoinsPerFlight, coins.size()));
    ++flights;
    for (int k = 0; k < count; ++k) {
        // The index runs on across flights, so a new flight begins with the images used longest
        // ago.
        Image* coin = coins[nextCoin_ % coins.size()].get();
        ++nextCoin_;
        if (!coin) continue;
        // Spread round the origin by the golden angle: even, and no draw from the game's random
        // numbers, so a flight never changes what a seeded run does next.
        const float angle = kGoldenAngle * static_cast<float>(k);
        // The square root keeps the density even across the disc: of 4 coins the first lies about
        // 32 units out and the last about 84.
        const float reach = kScatter * std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(count));
        const Vector2 spread(std::cos(angle) * reach, std::sin(angle) * reach);
        const float delay = kStagger * static_cast<float>(k);
        if (delta > 0) Launch(*coin, origin + spread, icon, delay, true, false);
        else Launch(*coin, icon, icon + Vector2(spread.x, -kSpentDrop + spread.y * 0.5f), delay, false, true);
    }
}

void CoinFlight::Launch(Image& coin, Vector2 from, Vector2 to, float delay, bool landing, bool fadeOut) {
    RectTransform* rect = coin.GetComponent<RectTransform>();
    if (!rect) return;
    Transform& t = coin.transform();
    // A reused image may still be in flight: its move and scale run on the transform and its fade
    // on the image, so both are stopped.
    Tween::Kill(t);
    Tween::Kill(coin);
    coin.object().SetActive(true);
    rect->anchoredPosition(from);
    coin.color.a = 1;
    t.localPosition(Vector3(0));
    t.localScale(Vector3(landing ? 1.0f : 0.9f));
    ++flying;
    // Handles rather than raw pointers, since either object may be gone when the tween completes.
    const Ref<CoinFlight> self(this);
    const Ref<Image> held(&coin);
    // The rectangle stays where the coin set off; its transform carries it, in canvas units.
    const Vector2 path = to - from;
    Tween::MoveLocal(t, Vector3(path.x, path.y, 0), kFlySeconds)
        .SetDelay(delay)
        .SetEase(landing ? Ease::InQuad : Ease::OutQuad)
        .OnComplete([self, held, landing] {
            if (Image* c = held.get()) c->object().SetActive(false);
            CoinFlight* me = self.get();
            if (!me) return;
            me->flying = std::max(0, me->flying - 1);
            if (landing) me->Pop();
        });
    Tween::Scale(t, Vector3(landing ? 0.7f : 0.5f), kFlySeconds).SetDelay(delay);
    if (fadeOut) Tween::Fade(Ref<Handled>(&coin), coin.color, 0.0f, kFlySeconds).SetDelay(delay);
}

void CoinFlight::Pop() {
    RectTransform* c = counter.get();
    if (!c) return;
    Transform& t = c->transform();
    Tween::Kill(t);
    // Restarts from the full pop size, so landings in quick succession don't compound the scale.
    t.localScale(Vector3(kPopScale, kPopScale, 1));
    Tween::Scale(t, Vector3(1), kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace roomie
