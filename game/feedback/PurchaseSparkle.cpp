/*
 * Watches the wallet and answers a drop in balance with a ring of stars. OnEnable takes the
 * starting balance, hides the stars and begins listening; OnDisable stops it. Burst looks for an
 * open shop's product picture, converts its middle to canvas units and sends the same pooled stars
 * out again, so a new burst may catch the last one still in flight.
 */
#include "game/feedback/PurchaseSparkle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Wallet.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/WindowShop.h"

namespace roomie {

namespace {
constexpr float kStarFrom = 0.4f;   // of a star's size at the start
}  // namespace

void PurchaseSparkle::Reflect(Reflector<PurchaseSparkle>& r) {
    ROOMIE_FIELDS(r, canvas, stars, bursts);
    r.method("Burst", &PurchaseSparkle::Burst);
}

void PurchaseSparkle::OnEnable() {
    lastBalance_ = Wallet::balance();
    for (auto& s : stars)
        if (Image* i = s.get()) i->object().SetActive(false);
    coinsListener_.Listen([this] {
        const int now = Wallet::balance();
        const bool spent = now < lastBalance_;
        // Stored on a rise too: going 100, 150, 120 compares 120 with 150 and bursts, where a
        // baseline left at 100 would miss it.
        lastBalance_ = now;
        if (spent) Burst();
    });
}

void PurchaseSparkle::OnDisable() {
    coinsListener_.Stop();
}

void PurchaseSparkle::Burst() {
    const Image* picture = nullptr;
    for (WindowShop* shop : World::FindObjectsOfType<WindowShop>(false)) {
        ShopPanel* panel = shop->shopPanel.get();
        // With several shops active the last one found gives the picture.
        if (panel && panel->productIcon.get() && shop->object().activeInHierarchy()) picture = panel->productIcon.get();
    }
    const Canvas* c = canvas.get();
    const RectTransform* rect = picture ? picture->GetComponent<RectTransform>() : nullptr;
    if (!rect || !c || stars.empty()) return;
    // The floor keeps the division below from meeting a zero scale. At scale 1.5 a middle at 540
    // pixels becomes 360 units.
    const float scale = std::max(c->scaleFactor(), 0.01f);
    const Rect r = rect->screenRect();
    const Vector2 middle = Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f) / scale;
    ++bursts;
    const int count = static_cast<int>(stars.size());
    for (int k = 0; k < count; ++k) {
        Image* star = stars[k].get();
        RectTransform* sr = star ? star->GetComponent<RectTransform>() : nullptr;
        if (!sr) continue;
        Transform& t = star->transform();
        // Move and scale run on the transform and the fade on the image, so both are cleared;
        // leftovers from an earlier burst would fight the new values.
        Tween::Kill(t);
        Tween::Kill(*star);
        star->object().SetActive(true);
        sr->anchoredPosition(middle);
        t.localPosition(Vector3(0));
        t.localScale(Vector3(kStarFrom, kStarFrom, 1));
        star->color.a = 1;
        // With 8 stars, star 1 flies at 45 degrees. Odd stars reach 123.5 units against 190, which
        // makes two rings.
        const float angle = 2 * math::kPi * static_cast<float>(k) / static_cast<float>(count);
        const float reach = kReach * (k % 2 == 0 ? 1.0f : 0.65f);
        const Ref<Image> held(star);
        Tween::MoveLocal(t, Vector3(std::cos(angle) * reach, std::sin(angle) * reach, 0), kSeconds)
            .OnComplete([held] {
                if (Image* s = held.get()) s->object().SetActive(false);
            });
        // Full size comes after 0.24 of the 0.6 seconds, while the quadratic fade still leaves
        // three quarters of the alpha at half time.
        Tween::Scale(t, Vector3(1), kSeconds * 0.4f).SetEase(Ease::OutBack);
        Tween::Fade(Ref<Handled>(star), star->color, 0.0f, kSeconds).SetEase(Ease::InQuad);
    }
}

}  // namespace roomie
