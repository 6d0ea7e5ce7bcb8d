#pragma once
// The boxing mode: taps on the character's body parts throw a glove punch. Every punch costs the
// character a few hidden hit points; the punch that empties them is a knockdown (a falling reaction
// and the fall sound) and refills them for the next bout.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/flow/Task.h"
#include "game/room/Mode.h"

namespace roomie {

class ParticleEmitter;
class PunchTrigger;

class ModeBoxing : public Mode {
    ROOMIE_REFLECT(ModeBoxing)

    static constexpr int kFullHp = 100;
    static constexpr int kMinDamage = 2;              // hit points per punch, inclusive
    static constexpr int kMaxDamage = 8;              // exclusive
    static constexpr int kGloveDraws = 100;           // draws 0..99; up to kLastLeftDraw takes the left glove
    static constexpr int kLastLeftDraw = 50;
    static constexpr float kGloveSeconds = 0.1f;      // out to the target, and back
    static constexpr int kMinPitch = 800;             // thousandths, inclusive
    static constexpr int kMaxPitch = 1200;            // thousandths, exclusive
    static constexpr float kKnockdownSeconds = 2;     // lying down after the glove is back
    static constexpr const char* kHeadFall = "Shoulder Hit And Fall";
    static constexpr const char* kBodyFall = "Kick To The Groin";

    Ref<Transform> gloves;
    Ref<Transform> gloveLeft;
    Ref<Transform> gloveRight;
    std::vector<std::shared_ptr<AudioClip>> punchClips;
    std::shared_ptr<AudioClip> fallEmotion;
    Ref<ParticleEmitter> hitEffect;  // bursts where a glove lands; may be none
    bool isBusy = false;
    Vector3 startPosLeft{0, 0, 0};
    Vector3 startPosRight{0, 0, 0};
    int hp = kFullHp;

    void Punch(PunchTrigger* punchTrigger);
    Task I_Punch(Ref<PunchTrigger> punchTrigger, bool final);

    // The knockdown reaction for a chosen reaction name; empty when it names neither head nor body.
    static const char* FallStateFor(const std::string& reaction);

protected:
    void Awake() override;
    void OpenModeAction() override;
    void CloseModeAction() override;

private:
    void react(const std::string& reaction, bool final);
};

}  // namespace roomie
