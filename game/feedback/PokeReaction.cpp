/*
 * Matches a tap to a body part, then turns that part and its place in the row of pokes into a
 * filled reaction; neither step keeps any state.
 */
#include "game/feedback/PokeReaction.h"

#include <algorithm>

namespace roomie {

namespace {

PokeReaction make(const char* kind, const char* animation, const char* voice, bool blink) {
    PokeReaction r;
    r.kind = kind;
    r.animation = animation;
    r.voice = voice;
    r.blink = blink;
    return r;
}

}  // namespace

BodyPart PokeReaction::Closest(Vector2 tap, const std::vector<Anchor>& anchors) {
    BodyPart best = BodyPart::None;
    float bestGap = 0;
    for (const Anchor& a : anchors) {
        // The gap is negative inside a part: 30 pixels from a middle of radius 50 gives -20 and
        // beats 10 pixels from one of radius 20, at -10. On a tie the earlier anchor stays.
        const float gap = glm::distance(tap, a.screen) - a.radius;
        if (best == BodyPart::None || gap < bestGap) {
            best = a.part;
            bestGap = gap;
        }
    }
    return best;
}

PokeReaction PokeReaction::For(BodyPart part, int level) {
    level = std::clamp(level, 1, kTopLevel);
    PokeReaction r;
    // The empty kind tells TouchReactions::Poke that there is nothing to play.
    if (part == BodyPart::None) return r;
    if (level == kTopLevel) {
        r = make("dizzy", "Dizzy", "Dizzy", true);
    } else {
        switch (part) {
            case BodyPart::Head: r = make("blink", "Happy", "Happy", true); break;
            case BodyPart::Belly: r = make("giggle", "Laugh", "Laugh", false); break;
            case BodyPart::Hands: r = make("wobble", "Sway", "Happy", false); break;
            case BodyPart::Feet: r = make("flinch", "Surprised", "Surprised", false); break;
            case BodyPart::None: break;
        }
    }
    // Level 1 keeps pitch 1 and 5 sparkles; level 3 gives 1.16 and 11.
    r.pitch = 1 + kPitchStep * static_cast<float>(level - 1);
    r.sparkles = kBaseSparkles + kSparklesStep * (level - 1);
    return r;
}

}  // namespace roomie
