/*
 * Checks the two steps that turn a tap into a reaction: PokeReaction::Closest picks a body part
 * from a screen point and a list of anchors, and PokeReaction::For turns a part and a poke level
 * into an answer. The tests call the steps separately, with plain values and no world.
 * BodyPart::None links them: it is what Closest gives for an empty list, and For answers it with
 * an empty kind.
 */
#include "game/feedback/PokeReaction.h"

#include <gtest/gtest.h>

namespace roomie {
namespace {

// The character as a portrait phone sees it: a big head over the belly, hands either side, feet
// below, in pixels.
const std::vector<PokeReaction::Anchor> kFigure = {
    {BodyPart::Head, {540, 1250}, 190},  {BodyPart::Belly, {540, 980}, 140}, {BodyPart::Hands, {380, 900}, 45},
    {BodyPart::Hands, {700, 900}, 45},   {BodyPart::Feet, {470, 760}, 55},   {BodyPart::Feet, {610, 760}, 55},
};

TEST(PokeReactionTest, ThePartNearestTheFingerIsPoked) {
    struct Case {
        const char* what;
        Vector2 tap;
        BodyPart part;
    };
    // Two rows sit on borders. The tap at {540, 1070} is 180 px from the head's centre and 90 px
    // from the belly's, so it lies within both 190 and 140, yet the belly must win. The tap at
    // {540, 735} is about 74 px from each foot, beyond their 55, and still counts as Feet; which
    // foot wins the tie makes no difference.
    const Case cases[] = {
        {"the middle of the face", {540, 1260}, BodyPart::Head},
        {"the top of the head", {540, 1420}, BodyPart::Head},
        {"the belly", {540, 960}, BodyPart::Belly},
        {"where the head meets the belly, nearer the belly", {540, 1070}, BodyPart::Belly},
        {"a hand", {380, 905}, BodyPart::Hands},
        {"beside the other hand", {725, 880}, BodyPart::Hands},
        {"a foot", {470, 750}, BodyPart::Feet},
        {"between the feet, low", {540, 735}, BodyPart::Feet},
    };
    for (const Case& c : cases) EXPECT_EQ(PokeReaction::Closest(c.tap, kFigure), c.part) << c.what;
    EXPECT_EQ(PokeReaction::Closest({540, 1000}, {}), BodyPart::None) << "no parts on screen";
}

TEST(PokeReactionTest, EachPartHasItsOwnAnswer) {
    struct Case {
        BodyPart part;
        const char* kind;
        const char* animation;
        const char* voice;
        bool blink;
    };
    const Case cases[] = {
        {BodyPart::Head, "blink", "Happy", "Happy", true},
        {BodyPart::Belly, "giggle", "Laugh", "Laugh", false},
        {BodyPart::Hands, "wobble", "Sway", "Happy", false},
        {BodyPart::Feet, "flinch", "Surprised", "Surprised", false},
    };
    for (const Case& c : cases) {
        // Level 1 is the first poke, where the pitch is still exactly 1 for each part.
        const PokeReaction r = PokeReaction::For(c.part, 1);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.animation, c.animation) << c.kind;
        EXPECT_EQ(r.voice, c.voice) << c.kind;
        EXPECT_EQ(r.blink, c.blink) << c.kind;
        EXPECT_FLOAT_EQ(r.pitch, 1.0f) << c.kind;
    }
    EXPECT_TRUE(PokeReaction::For(BodyPart::None, 1).kind.empty()) << "a tap beside the character gets nothing";
}

// Pokes in a row: a little more each time, then dizzy at the top whatever was poked.
TEST(PokeReactionTest, PokesInARowEscalateToDizzy) {
    const PokeReaction first = PokeReaction::For(BodyPart::Belly, 1);
    const PokeReaction second = PokeReaction::For(BodyPart::Belly, 2);
    // The second poke keeps the part's own kind; what grows is the pitch and the number of
    // sparkles.
    EXPECT_EQ(second.kind, "giggle");
    EXPECT_GT(second.pitch, first.pitch);
    EXPECT_GT(second.sparkles, first.sparkles);
    // At the top level the part no longer matters, so all four must give the same kind.
    for (BodyPart part : {BodyPart::Head, BodyPart::Belly, BodyPart::Hands, BodyPart::Feet}) {
        EXPECT_EQ(PokeReaction::For(part, PokeReaction::kTopLevel).kind, "dizzy");
        EXPECT_EQ(PokeReaction::For(part, 99).kind, "dizzy") << "levels above the top read as the top";
    }
    // Level 0 must give the plain first answer, not an empty or dizzy one.
    EXPECT_EQ(PokeReaction::For(BodyPart::Feet, 0).kind, "flinch") << "a level below one reads as one";
}

}  // namespace
}  // namespace roomie
