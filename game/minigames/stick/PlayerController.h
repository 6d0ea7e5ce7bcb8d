#pragma once
// The hero: walks to the stick's tip in a fixed second, then either scores (and walks back to
// where it started while the stands slide on) or falls off the screen and ends the game. Coins it
// touches on the way are credited at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Animator;
class Collider2D;
class Rotator;
class StandSpawner;
class StickController;

class PlayerController : public Behaviour {
    ROOMIE_REFLECT(PlayerController)

    static constexpr float kWalkSeconds = 1.0f;    // whatever the distance
    static constexpr float kReturnSeconds = 0.5f;
    static constexpr float kFallSeconds = 0.5f;
    static constexpr const char* kWalkBool = "go";
    static constexpr const char* kCoinTag = "Coin";

    Ref<Rotator> rotator;
    Ref<StickController> stick;
    Ref<StandSpawner> standSpawner;

    void Go();

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void AliveCheck();
    void Fall();
    void GameOver();
    void Reset();

    float goOffset = 0.3f;           // world units from the hero to the stick's base
    Vector3 originalPos{0, 0, 0};    // where the hero waits for each turn
    Ref<Animator> animator;
};

}  // namespace roomie
