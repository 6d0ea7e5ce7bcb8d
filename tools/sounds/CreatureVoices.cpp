/*
 * Describes each cry as one or more syllables and has a FormantVoice speak them. Cries made of
 * voice alone go through voiced(), which creates the speaker, renders and finishes the clip. The
 * two hit sounds do those steps themselves, because a thud has to be mixed in before the level is
 * set. Each cry seeds its speaker from the caller's generator, so repeated calls move that
 * generator on.
 */
#include "CreatureVoices.h"

#include "CharacterSounds.h"
#include "FormantVoice.h"
#include "Synth.h"
#include "UiSounds.h"

#include <algorithm>
#include <vector>

namespace roomie {

namespace {
Clip voiced(Rng& rng, const std::vector<Syllable>& syllables) {
    // A new speaker for each cry means that no voice state carries over from the last one; only
    // `rng` links them.
    FormantVoice voice(CreatureVoices::kTractScale, rng.next());
    Clip c = voice.speak(syllables);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}
} // namespace

Clip CreatureVoices::happy(Rng& rng) {
    // "Wee-hee!"
    Syllable wee{0.22, 620.0, 840.0, 0.8, 'u', 'i'};
    wee.gapAfter = 0.035;
    Syllable hee{0.36, 720.0, 1080.0, 0.6, 'i', 'e'};
    hee.aspiration = 0.045;
    hee.vibratoRate = 7.0;
    hee.vibratoDepth = 0.35;
    return voiced(rng, {wee, hee});
}

Clip CreatureVoices::laugh(Rng& rng) {
    // "Ha-ha-ha-ha-haa", each one a little lower, the last one trailing off.
    std::vector<Syllable> ha;
    double pitch = 780.0;
    // The first four syllables are short and the fifth is longer, turns from 'a' to 'o' and drops
    // to loudness 0.8, where the fourth still has 0.85.
    for (int i = 0; i < 5; ++i) {
        Syllable s{i == 4 ? 0.24 : 0.1, pitch, pitch * 0.9, 1.0, 'a', i == 4 ? 'o' : 'a'};
        s.aspiration = 0.03;
        s.breath = 0.18;
        s.loudness = i == 4 ? 0.8 : 1.0 - 0.05 * i;
        s.gapAfter = 0.045;
        ha.push_back(s);
        // Each syllable starts 5% below the start of the one before: 780, 741, about 704, 669 and
        // 635. Within a syllable the second pitch is 10% under the first, so the next one begins
        // with a small jump up.
        pitch *= 0.95;
    }
    return voiced(rng, ha);
}

Clip CreatureVoices::surprised(Rng& rng) {
    // "Oh?!" climbing fast at the end.
    Syllable oh{0.5, 430.0, 1000.0, 2.2, 'o', 'a'};
    oh.aspiration = 0.03;
    oh.vibratoRate = 9.0;
    oh.vibratoDepth = 0.2;
    Syllable uh{0.16, 950.0, 1150.0, 1.0, 'u', 'i'};
    uh.loudness = 0.6;
    // The braces in the call below copy both syllables, so every field has to be set before that
    // point.
    oh.gapAfter = 0.03;
    return voiced(rng, {oh, uh});
}

Clip CreatureVoices::angry(Rng& rng) {
    // "Grrr-rah!": a growl, then a short shout.
    Syllable grr{0.38, 330.0, 300.0, 1.0, 'u', 'o'};
    // The growl is strongest here and eases to 0.55 in the shout, which is also higher in pitch.
    grr.growl = 0.9;
    grr.breath = 0.15;
    grr.gapAfter = 0.02;
    Syllable rah{0.38, 440.0, 350.0, 0.7, 'o', 'a'};
    rah.growl = 0.55;
    rah.vibratoRate = 6.0;
    rah.vibratoDepth = 0.3;
    return voiced(rng, {grr, rah});
}

Clip CreatureVoices::sad(Rng& rng) {
    // "Aww-ooh...", sinking, with a trembling voice.
    Syllable aww{0.55, 560.0, 430.0, 1.0, 'a', 'o'};
    aww.vibratoRate = 5.5;
    aww.vibratoDepth = 0.4;
    aww.breath = 0.2;
    aww.gapAfter = 0.06;
    Syllable ooh{0.7, 470.0, 320.0, 1.3, 'o', 'u'};
    ooh.vibratoRate = 5.0;
    ooh.vibratoDepth = 0.5;
    ooh.breath = 0.25;
    ooh.loudness = 0.75;
    return voiced(rng, {aww, ooh});
}

Clip CreatureVoices::dizzy(Rng& rng) {
    // "Wooo-ooo": a lazy, wobbling pitch like the room is spinning.
    Syllable woo{0.7, 680.0, 520.0, 1.0, 'u', 'o'};
    woo.vibratoRate = 3.2;
    woo.vibratoDepth = 3.0;
    // No gap, so the two syllables run together as one long cry.
    woo.gapAfter = 0.0;
    Syllable ooo{0.75, 560.0, 420.0, 1.0, 'o', 'u'};
    ooo.vibratoRate = 2.6;
    // Deeper and slower than in the first half, so the wobble grows lazier towards the end. The
    // steady cries above use depths of 0.5 or less.
    ooo.vibratoDepth = 3.5;
    ooo.loudness = 0.85;
    return voiced(rng, {woo, ooo});
}

Clip CreatureVoices::hitHead(Rng& rng) {
    // "Ow!" over a light knock.
    FormantVoice voice(kTractScale, rng.next());
    Syllable ow{0.24, 760.0, 520.0, 0.7, 'a', 'u'};
    ow.aspiration = 0.01;
    Clip c = CharacterSounds::thud(rng, 120.0, 0.3);
    // Turned down before the voice is added, so the knock stays in the background.
    c.scale(0.6);
    Clip say = voice.speak({ow});
    // Makes room for the voice and its 20 ms delay, as mix() would cut off whatever ran past the
    // end. Taking the larger size keeps the thud's own tail when that is longer.
    c.resize(std::max(c.size(), say.size() + Clip::frames(0.02)));
    c.mix(say, static_cast<std::ptrdiff_t>(Clip::frames(0.02)), 1.0);
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

Clip CreatureVoices::hitBody(Rng& rng) {
    // "Oof" pushed out of a squashed belly.
    FormantVoice voice(kTractScale, rng.next());
    Syllable oof{0.2, 440.0, 330.0, 0.8, 'u', 'o'};
    oof.aspiration = 0.02;
    oof.breath = 0.35;
    // Lower and heavier than the knock in hitHead(): 70 Hz against 120, and weight 0.8 against
    // 0.3. It is also kept a little louder, at 0.7.
    Clip c = CharacterSounds::thud(rng, 70.0, 0.8);
    c.scale(0.7);
    Clip say = voice.speak({oof});
    c.resize(std::max(c.size(), say.size() + Clip::frames(0.015)));
    c.mix(say, static_cast<std::ptrdiff_t>(Clip::frames(0.015)), 1.0);
    // Finishing comes last, so the peak is set for thud and voice together and their balance is
    // kept.
    Synth::finish(c, UiSounds::kPeakDb);
    return c;
}

} // namespace roomie
