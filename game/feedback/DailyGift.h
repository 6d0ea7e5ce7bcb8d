#pragma once
// A reason to come back tomorrow: from the second day of play on, the first start of a new day
// puts a wobbling gift box in the room; a tap opens it with a burst and pays coins through the
// wallet, more for each day in a row (DailyCalendar has the rules). The claim is stored under
// keys of its own, beside the saved state.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Collider;
class ParticleEmitter;
class TextMesh;
class Transform;

class DailyGift : public Behaviour {
    ROOMIE_REFLECT(DailyGift)

    static constexpr const char* kDayKey = "dailyGiftDay";        // local date of the last claim
    static constexpr const char* kStreakKey = "dailyGiftStreak";  // days in a row it made
    static constexpr const char* kClaimSound = "Sounds/coinsEarn";
    static constexpr float kWobbleDegrees = 9;     // the box rocks this far either way
    static constexpr float kWobbleSpeed = 7;       // radians per second
    static constexpr float kOpenSeconds = 0.35f;   // the lid flies off
    static constexpr float kLabelSeconds = 1.2f;   // "+N" scales in, drifts up and goes

    Ref<Transform> box;               // the box that shows while a gift waits
    Ref<Transform> lid;               // thrown off when it opens
    Ref<Collider> tapArea;            // the tap that claims
    Ref<ParticleEmitter> burst;       // played where the box opens
    Ref<TextMesh> label;              // "+N" over the opened box
    int dayOverride = -1;             // a day to use in place of the clock (tests); below 0: the clock
    bool offered = false;             // a gift waits to be claimed (read-only outside)
    int coins = 0;                    // what the waiting gift pays
    int streak = 0;                   // the streak a claim stores

    // Pays the waiting gift, stores the claim and opens the box; nothing when none waits.
    void Claim();
    // Reads the clock and the store again (a start, or a test that moved the clock).
    void Refresh();

protected:
    void Start() override;
    void Update() override;
    void OnPointerUpAsButton() override { Claim(); }

private:
    int Today() const;
    void ShowBox(bool on);
    void Celebrate();

    int today_ = 0;
    float wobbleTime_ = 0;
    Vector3 lidRest_{0, 0, 0};
    Vector3 labelRest_{0, 0, 0};
};

}  // namespace roomie
