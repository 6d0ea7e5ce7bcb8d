/*
 * Draws a spectrum as two mirrored rows of bars cloned from one template. Start sizes the buffers
 * and places the clones, and Update then stretches them to the source's current magnitudes. Open
 * shows the object and schedules Close, which hides it again.
 */
#include "game/voice/SpectrumController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void SpectrumController::Reflect(Reflector<SpectrumController>& r) {
    ROOMIE_FIELDS(r, scale, baseHeight, visible, observe, audioSource, cube, signals, objectLeft, objectRight,
                  localScale, lastScales);
    r.method("Open", &SpectrumController::Open);
    r.method("Close", &SpectrumController::Close);
}

int SpectrumController::barCount() const { return std::clamp(visible, 0, kBins); }

void SpectrumController::Open(float length) {
    // Drops a Close still pending from an earlier Open, which would otherwise cut the new showing
    // short.
    CancelInvoke("Close");
    object().SetActive(true);
    Invoke("Close", length);
}

void SpectrumController::Close() { object().SetActive(false); }

void SpectrumController::Start() {
    signals.assign(kBins, 0.0f);
    objectLeft.assign(kBins, {});
    objectRight.assign(kBins, {});
    lastScales.assign(kBins, 0.0f);
    SceneObject* bar = cube.get();
    if (!bar) return;
    Transform& t = bar->transform();
    localScale = t.localScale();
    const float step = localScale.x + kBarGap;
    Transform* parent = t.parent();
    for (int i = 0; i < barCount(); ++i) {
        // The template itself is moved before each clone, because the clones get no position of
        // their own afterwards.
        t.localPosition({i * step, 0, 0});
        SceneObject* left = World::Instantiate(bar, parent);
        // The middle bar is drawn once, by the right-hand row.
        if (i == 0) left->SetActive(false);
        objectLeft[i] = left;
        t.localPosition({-i * step, 0, 0});
        objectRight[i] = World::Instantiate(bar, parent);
    }
}

void SpectrumController::Update() {
    AudioSource* source = audioSource.get();
    // Start gives signals its kBins entries, so nothing is drawn before it has run.
    if (!source || signals.size() != kBins) return;
    source->GetSpectrumData(signals, 0, FFTWindow::Rectangular);
    for (int i = 0; i < barCount(); ++i) {
        // With the default scale and base height, a magnitude of 0.02 gives 0.02 * 100 + 1 = 3.
        const float height = signals[i] * scale + baseHeight;
        const Vector3 s{localScale.x, height, localScale.z};
        if (SceneObject* o = objectLeft[i].get()) o->transform().localScale(s);
        if (SceneObject* o = objectRight[i].get()) o->transform().localScale(s);
        lastScales[i] = height;
    }
}

}  // namespace roomie
