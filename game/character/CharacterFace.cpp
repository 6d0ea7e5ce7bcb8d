/*
 * Runs the blink and the mouth as two separate tracks of timed coroutines. Update adds up frame
 * time and starts Blink, which shifts the eye material's texture offset, waits, and shifts it
 * back. Speech comes in through SayClip, which plays the sound and hands its length to Talk;
 * Talking then swaps the mouth's clip at the start and the end of that time.
 */
#include "game/character/CharacterFace.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SoundManager.h"

namespace roomie {

namespace {
constexpr int kMinBlinkSeconds = 3;    // whole seconds, inclusive
constexpr int kMaxBlinkSeconds = 10;   // whole seconds, exclusive
constexpr float kBlinkSeconds = 0.2f;  // eyes closed
}  // namespace

void CharacterFace::Reflect(Reflector<CharacterFace>& r) {
    ROOMIE_FIELDS(r, mouthAnimation, eyesMesh, talkingClip, shutUpClip, blinkTimer, nextBlibk);
    r.property("EyesOffset", &CharacterFace::EyesOffset);
    r.method("SayClip", &CharacterFace::SayClip);
    r.method("Talk", &CharacterFace::Talk);
    r.method("StopTalking", &CharacterFace::StopTalking);
}

void CharacterFace::Start() {
    Instance = this;
    // Blinking writes the offset, so this face gets its own copy of the shared eye material.
    if (MeshRenderer* eyes = eyesMesh.get(); eyes && static_cast<int>(eyes->materials.size()) > kEyeMaterial)
        if (const auto& shared = eyes->materials[kEyeMaterial]) eyes->materials[kEyeMaterial] = shared->Clone();
}

void CharacterFace::Update() {
    blinkTimer += Time::deltaTime();
    // The threshold is 0 by default, so the first blink comes at once; later gaps are 3 to 9 whole
    // seconds, as the upper bound is excluded.
    if (blinkTimer > nextBlibk) {
        StartCoroutine(Blink());
        blinkTimer = 0;
        nextBlibk = static_cast<float>(Random::Range(kMinBlinkSeconds, kMaxBlinkSeconds));
    }
}

Material* CharacterFace::eyeMaterial() const {
    const MeshRenderer* eyes = eyesMesh.get();
    if (!eyes || static_cast<int>(eyes->materials.size()) <= kEyeMaterial) return nullptr;
    return eyes->materials[kEyeMaterial].get();
}

Vector2 CharacterFace::EyesOffset() const {
    const Material* m = eyeMaterial();
    return m ? m->mainTextureOffset : Vector2(0, 0);
}

Task CharacterFace::Blink() {
    if (Material* m = eyeMaterial()) m->mainTextureOffset = kEyesClosed;
    co_await WaitSeconds(kBlinkSeconds);
    // Looked up again, because the mesh or its material may have changed during the wait.
    if (Material* m = eyeMaterial()) m->mainTextureOffset = kEyesOpen;
}

void CharacterFace::SayClip(std::shared_ptr<AudioClip> clipToSay) {
    SoundManager::Instance()->PlayClip(clipToSay, 1, 1);
    // Without a clip there is no length to time the mouth by, so it stays as it is.
    if (clipToSay) Talk(clipToSay->length());
}

void CharacterFace::Talk(float timeLength) {
    StartCoroutine(Talking(timeLength));
    if (LegacyAnimation* mouth = mouthAnimation.get()) mouth->Play();
}

Task CharacterFace::Talking(float timeLength) {
    playMouth(talkingClip);
    co_await WaitSeconds(timeLength);
    playMouth(shutUpClip);
}

void CharacterFace::StopTalking() { playMouth(shutUpClip); }

void CharacterFace::playMouth(const std::shared_ptr<AnimationClip>& clip) {
    LegacyAnimation* mouth = mouthAnimation.get();
    if (!mouth) return;
    // Play takes no clip, so the new one must be set first.
    mouth->clip = clip;
    mouth->Play();
}

}  // namespace roomie
