#pragma once
// The character's face: the mouth moves with two legacy clips (talking, closed) and the eyes blink
// by shifting the texture of the eyes' second material between its open and closed rows.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"
#include "game/core/Services.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

class CharacterFace : public Behaviour {
    ROOMIE_REFLECT(CharacterFace)

    static constexpr Vector2 kEyesClosed{0, 0.5f};   // texture offset of the closed row
    static constexpr Vector2 kEyesOpen{0, 0};        // texture offset of the open row
    static constexpr int kEyeMaterial = 1;           // slot of the eye texture on eyesMesh

    // The face of the current scene, set before its first frame.
    static inline Ref<CharacterFace>& Instance = Service<CharacterFace>::slot;  // weak: none once the scene is gone

    Ref<LegacyAnimation> mouthAnimation;
    Ref<MeshRenderer> eyesMesh;
    std::shared_ptr<AnimationClip> talkingClip;
    std::shared_ptr<AnimationClip> shutUpClip;

    void SayClip(std::shared_ptr<AudioClip> clipToSay);
    void Talk(float timeLength);
    void StopTalking();
    // The eye row shown now (open or closed), for tests and the console.
    Vector2 EyesOffset() const;

protected:
    void Start() override;
    void Update() override;

private:
    Task Talking(float timeLength);
    Task Blink();
    Material* eyeMaterial() const;
    void playMouth(const std::shared_ptr<AnimationClip>& clip);

    float blinkTimer = 0;  // seconds since the last blink started
    float nextBlibk = 0;   // seconds until the next blink
};

}  // namespace roomie
