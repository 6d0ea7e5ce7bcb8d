#pragma once
// A short burst of coins: copies of a hidden coin child fly out from the object's centre, pop and
// shrink away, an optional label rises with them, and the whole object removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class CoinsBurst : public Behaviour {
    ROOMIE_REFLECT(CoinsBurst)

    Ref<SceneObject> coin;     // hidden child copied for every flying coin
    Ref<Transform> label;      // optional, rises by `labelRise` and pops
    int count = 10;
    float radius = 0.6f;       // local units the coins fly out
    float lift = 0.25f;        // extra rise of every coin
    float seconds = 0.8f;      // the whole burst
    float labelRise = 0.45f;

protected:
    void Start() override;

private:
    void Throw(SceneObject& copy, int index);
    void RaiseLabel();
};

}  // namespace roomie
