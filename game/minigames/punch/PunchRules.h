#pragma once
// What the two punch games share: the press that starts a punch, the timings of the aim and of a
// punch, the choice of the aim's next point, and which gloves fly.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/flow/Task.h"
#include "game/room/Hand.h"

namespace roomie {

class SceneObject;

class PunchRules {
public:
    PunchRules() = delete;

    static constexpr float kAimHoldSeconds = 0.7f;    // the aim rests on a point this long...
    static constexpr float kPollSeconds = 0.1f;       // ...then this long, which is also the busy poll
    static constexpr float kAimMoveSeconds = 0.1f;    // the aim's glide to its next point
    static constexpr float kHitBlockSeconds = 1.0f;   // a hit blocks the next punch this long
    static constexpr float kCrackDelaySeconds = 0.3f; // from the miss to the crack of the screen
    static constexpr float kAfterCrackSeconds = 1.0f; // ...and then to the next punch
    static constexpr float kCrackVolume = 0.4f;
    static constexpr int kHandDraws = 100;            // r in [0, 100): r <= 50 is the left glove
    static constexpr int kLeftHandMax = 50;
    static constexpr float kEffectSeconds = 1.5f;     // an effect's copy lives this long
    static constexpr float kGloveSpread = 0.14f;      // world units each glove lands beside the aim when both fly
    static constexpr float kStopShort = 0.12f;        // a glove's radius: it lands on the face, not in it

    // The space key went down in this frame, or exactly one touch is on the screen and it began in
    // this frame. A touch that lands on an on-screen control belongs to that control.
    static bool PressedThisFrame();

    // One glove (the left with 51 chances in 100) or both in the same frame, left first. Two gloves
    // land side by side rather than in one blob, and every glove stops a glove's radius short of
    // the point, on the side it comes from.
    static void PunchWithGloves(Hand* left, Hand* right, bool oneHand, Vector3 position);
    static Vector3 Landing(const Hand& hand, Vector3 position);

    // A point of `points` other than `current`, drawn uniformly in list order. With no other point
    // the aim stays where it is (a single point), or there is none at all (an empty list).
    template <class P>
    static P* NextPoint(const std::vector<Ref<P>>& points, P* current) {
        std::vector<P*> candidates;
        for (const Ref<P>& p : points)
            if (P* point = p.get(); point && point != current) candidates.push_back(point);
        if (candidates.empty()) return current && IsListed(points, current) ? current : nullptr;
        return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    }

    // One of the names drawn uniformly, set as a trigger on the character; none for an empty list.
    static void SetRandomTrigger(const std::vector<std::string>& names);
    static void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);

    // A copy of the hit effect where the glove lands, when it lands, moved by the template's own
    // position (none without a template).
    static Task Impact(Ref<SceneObject> hitEffect, Vector3 position);
    // A copy of the coins effect where its template stands, and the coins sound.
    static void BurstCoins(SceneObject* coinsTemplate, const std::shared_ptr<AudioClip>& coinsSound);
    // A copy of an effect at a point: its particles play at once and the copy goes after
    // kEffectSeconds.
    static void PlayEffect(SceneObject& effect, Vector3 position);

private:
    template <class P>
    static bool IsListed(const std::vector<Ref<P>>& points, const P* point) {
        for (const Ref<P>& p : points)
            if (p.get() == point) return true;
        return false;
    }
};

}  // namespace roomie
