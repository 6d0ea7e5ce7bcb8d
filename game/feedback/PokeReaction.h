#pragma once
// What the character does when poked in the main room: each body part has its own short answer,
// and quick pokes in a row raise it a little (a higher voice, more sparkles) until the character
// gets dizzy and settles. Kept apart from the scene so the choice can be checked by part.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace roomie {

enum class BodyPart { None, Head, Belly, Hands, Feet };

class PokeReaction {
public:
    static constexpr int kTopLevel = 3;        // the dizzy one; the row of pokes starts over after it
    static constexpr float kPitchStep = 0.08f; // voice pitch added per level above the first
    static constexpr int kBaseSparkles = 5;
    static constexpr int kSparklesStep = 3;    // per level above the first

    std::string kind;        // "giggle", "flinch", "wobble", "blink" or "dizzy"
    std::string animation;   // a state of the main animation set
    std::string voice;       // an emotion's voice
    float pitch = 1;
    int sparkles = 0;
    bool blink = false;      // the eyes close for a moment

    // A part as the player sees it: its middle on the screen and how far round it reaches (pixels).
    struct Anchor {
        BodyPart part;
        Vector2 screen;
        float radius;
    };
    // The part whose edge is nearest the tap (inside a part counts as nearer the deeper it is).
    static BodyPart Closest(Vector2 tap, const std::vector<Anchor>& anchors);
    // The reaction to the `level`th poke in a row (from 1; above kTopLevel reads as kTopLevel).
    static PokeReaction For(BodyPart part, int level);
};

}  // namespace roomie
