/*
 * Throws copies of a template coin outward from the object's centre and lets tweens carry them to
 * the end of the object's life. Start hides the template, launches the copies, raises the label
 * and schedules the destruction. All durations derive from `seconds`: at 0.8, coins fly for 0.44 s
 * and shrink for 0.36 s.
 */
#include "game/minigames/punch/CoinsBurst.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

namespace {
constexpr float kOutShare = 0.55f;     // of the burst: flying out; the rest: shrinking away
constexpr float kPopScale = 1.25f;
constexpr float kTurn = 6.2831853f;
}  // namespace

void CoinsBurst::Reflect(Reflector<CoinsBurst>& r) {
    ROOMIE_FIELDS(r, coin, label, count, radius, lift, seconds, labelRise);
}

void CoinsBurst::Start() {
    if (SceneObject* original = coin.get()) {
        original->SetActive(false);
        for (int i = 0; i < count; ++i)
            if (SceneObject* copy = World::Instantiate(original, &transform())) Throw(*copy, i);
    }
    RaiseLabel();
    World::Destroy(&object(), seconds);
}

// With 10 coins a slot is 36 degrees wide, and the random 0.3 of a slot shifts a coin by up to
// 10.8 degrees. A count of 0 never gets here, so the division holds.
void CoinsBurst::Throw(SceneObject& copy, int index) {
    // Evenly round the circle, each a little off its slot, so no two bursts look alike.
    const float angle = (static_cast<float>(index) + Random::Range(-0.3f, 0.3f)) * kTurn / static_cast<float>(count);
    const float reach = radius * Random::Range(0.6f, 1.0f);
    Transform& t = copy.transform();
    // Read before the shrink below, so the pop is relative to the coin's full size.
    const Vector3 size = t.localScale();
    t.localPosition(Vector3(0, 0, 0));
    t.localScale(size * 0.4f);
    copy.SetActive(true);
    const Vector3 to(std::cos(angle) * reach, std::sin(angle) * reach + lift, 0);
    const float out = seconds * kOutShare;
    Tween::MoveLocal(t, to, out);
    Tween::Scale(t, size * kPopScale, out).SetEase(Ease::OutBack);
    Tween::Scale(t, Vector3(0, 0, 0), seconds - out).SetDelay(out).SetEase(Ease::InBack);
}

void CoinsBurst::RaiseLabel() {
    Transform* t = label.get();
    if (!t) return;
    const Vector3 size = t->localScale();
    t->localScale(size * 0.5f);
    Tween::MoveLocalY(*t, t->localPosition().y + labelRise, seconds);
    Tween::Scale(*t, size, seconds * 0.4f).SetEase(Ease::OutBack);
}

}  // namespace roomie
