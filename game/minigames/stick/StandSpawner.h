#pragma once
// Keeps three stands: the one the hero is on, the one to reach, and one waiting off to the right.
// Each scored turn slides them one step left and makes a new waiting stand, with a chance of a coin
// on the new stand to reach.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class SceneObject;
class Transform;

class StandSpawner : public Behaviour {
    ROOMIE_REFLECT(StandSpawner)

    static constexpr float kNarrowest = -0.5f;  // added to the template's local x scale, at least
    static constexpr float kWidest = 0.4f;      // ... and at most
    static constexpr float kCoinY = -2.7f;      // world y of a placed coin

    Ref<SceneObject> stand;         // the template that is copied
    Ref<SceneObject> coinTemplate;  // tagged "Coin", with a trigger collider
    Ref<Transform> neareast;        // x range start; its y and z are every new stand's
    Ref<Transform> farthest;        // x range end
    Ref<SceneObject> currentStand;
    Ref<SceneObject> nextStand;
    Ref<SceneObject> pendingStand;
    int coinPercent = 0;            // chance in percent of a coin on each new stand to reach

    // A new stand at a random x in [neareast.x + distance, farthest.x + distance], of its own width.
    SceneObject* SpawnStand(float distance);
    void MoveStands();

protected:
    void Start() override;

private:
    void SpawnCoin();

    float screenWidth = 0;  // W
};

}  // namespace roomie
