#pragma once
// A reaction to every poke in the main room: a tap on the character's head, belly, hands or feet
// gets its own short answer (PokeReaction) with a voice and a few sparkles where the finger
// landed. It only watches taps (a press that barely moves and lets go soon), so swipes, drags and
// taps elsewhere do what they always did; it waits while the character is busy with something else.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"
#include "game/feedback/PokeReaction.h"

namespace roomie {

class Mode;
class ParticleEmitter;
class Transform;

class TouchReactions : public Behaviour {
    ROOMIE_REFLECT(TouchReactions)

    static constexpr float kMaxTapTravel = 12;     // pixels between down and up
    static constexpr float kMaxTapSeconds = 0.45f; // a longer press is no poke
    static constexpr float kRowSeconds = 1.5f;     // pokes closer than this are in a row
    static constexpr float kBlinkSeconds = 0.18f;

    Ref<Mode> mainMode;                                  // pokes count only while it is active
    Ref<Transform> character;                            // hits below it are on the character
    Ref<Transform> head;                                 // the rig's parts, to tell which was poked
    Ref<Transform> belly;
    std::vector<Ref<Transform>> hands;
    std::vector<Ref<Transform>> feet;
    Ref<ParticleEmitter> sparkle;                        // moved to the poke and told to emit
    std::vector<std::shared_ptr<AudioClip>> voices;      // each clip's name is an emotion's name
    std::string lastReaction;                            // the kind of the last answer (read-only)
    int pokesInRow = 0;

    // Reacts as to a poke on that part at that world point.
    void Poke(BodyPart part, Vector3 point);

protected:
    void Update() override;

private:
    void OnTap(Vector2 screen);
    BodyPart PartAt(Vector2 screen, Vector3& point) const;
    std::shared_ptr<AudioClip> VoiceNamed(const std::string& name) const;
    Task Blink();

    bool tracking_ = false;
    Vector2 downAt_{0, 0};
    float downTime_ = 0;
    float lastPokeTime_ = -100;
};

}  // namespace roomie
