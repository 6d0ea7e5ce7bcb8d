#pragma once
// A row of bars showing an audio source's spectrum, bin 0 in the middle and bin i at distance i on
// both sides. It opens for a given time after a recording and closes itself.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class AudioSource;
class SceneObject;

class SpectrumController : public Behaviour {
    ROOMIE_REFLECT(SpectrumController)

    static constexpr int kBins = 128;         // spectrum entries per frame; also the most bars a side
    static constexpr float kBarGap = 0.1f;    // local units between neighbouring bars

    float scale = 100;       // bar height per unit of magnitude
    float baseHeight = 1;    // bar height at silence
    int visible = 128;       // bars on each side, at most kBins
    float observe = 2;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> cube;   // the template of one bar, at its resting scale
    std::vector<float> signals;
    std::vector<Ref<SceneObject>> objectLeft;
    std::vector<Ref<SceneObject>> objectRight;
    Vector3 localScale{0, 0, 0};
    std::vector<float> lastScales;

    void Open(float length);
    void Close();

protected:
    void Start() override;
    void Update() override;

private:
    int barCount() const;
};

}  // namespace roomie
