/*
 * Registers each clip under its resource name together with a function that makes it on demand.
 * The constructor fills the list and renders nothing; a clip is made when a caller invokes an
 * entry's make. The helpers for effects start a fresh generator from the hash of the clip's name
 * on each call, so its random draws don't depend on which clips were made before it.
 */
#include "SoundCatalog.h"

#include "CharacterSounds.h"
#include "CreatureVoices.h"
#include "PropSounds.h"
#include "Rng.h"
#include "SongComposer.h"
#include "SongStyle.h"
#include "StickSounds.h"
#include "UiSounds.h"

#include <utility>

namespace roomie {

namespace {
using Maker = Clip (*)(Rng&);

// The lambda copies the name because the argument can be a temporary built from a literal, gone
// long before make runs.
std::function<Clip()> seeded(const std::string& name, Maker maker) {
    return [name, maker] {
        Rng rng(Rng::hash(name));
        return maker(rng);
    };
}

std::function<Clip()> variant(const std::string& name, Clip (*maker)(Rng&, int), int which) {
    return [name, maker, which] {
        Rng rng(Rng::hash(name));
        return maker(rng, which);
    };
}

// Stores the factory, not the style, so nothing is built until the song is asked for. Songs are
// seeded from SongStyle::seed, not from the name.
std::function<Clip()> song(SongStyle (*style)()) {
    return [style] { return SongComposer(style()).compose(); };
}
} // namespace

SoundCatalog::SoundCatalog() {
    // A name is both the file path below the sound folder and the source of the seed, so renaming
    // an effect also changes its random draws.
    const std::pair<const char*, Maker> effects[] = {
        {"tick1", &UiSounds::tick},
        {"click", &UiSounds::click},
        {"chwak", &UiSounds::chwak},
        {"productBought", &UiSounds::productBought},
        {"noCoins", &UiSounds::noCoins},
        {"apply", &UiSounds::apply},
        {"coinsEarn", &UiSounds::coinsEarn},
        {"modeButton", &UiSounds::modeButton},
        {"uiClick", &UiSounds::uiClick},
        {"voice/recStart", &UiSounds::recordStart},
        {"voice/recStop", &UiSounds::recordStop},
        {"emotions/Happy", &CreatureVoices::happy},
        {"emotions/Laugh", &CreatureVoices::laugh},
        {"emotions/Surprised", &CreatureVoices::surprised},
        {"emotions/Angry", &CreatureVoices::angry},
        {"emotions/Sad", &CreatureVoices::sad},
        {"emotions/Dizzy", &CreatureVoices::dizzy},
        {"hit_head", &CreatureVoices::hitHead},
        {"hit_body", &CreatureVoices::hitBody},
        {"jump", &CharacterSounds::jump},
        {"fall", &CharacterSounds::fall},
        {"miss", &CharacterSounds::miss},
        {"crack", &CharacterSounds::crack},
        {"bomb", &PropSounds::bomb},
        {"stick/land", &StickSounds::land},
        {"stick/score", &StickSounds::score},
        {"stick/fall", &StickSounds::fall},
        {"stick/dead", &StickSounds::dead},
        {"stick/gameover", &StickSounds::gameOver},
        {"stick/coin", &StickSounds::coin},
        {"stick/click", &StickSounds::click},
    };
    for (const auto& [name, maker] : effects) {
        add(name, ClipKind::Effect, seeded(name, maker));
    }
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and the maker's index from 0, so punch1 passes 0. Each numbered name
        // is hashed separately.
        const std::string punch = "punch" + std::to_string(i + 1);
        add(punch, ClipKind::Effect, variant(punch, &CharacterSounds::punch, i));
        const std::string soft = "impact_soft" + std::to_string(i + 1);
        add(soft, ClipKind::Effect, variant(soft, &PropSounds::impactSoft, i));
    }
    for (int i = 0; i < 2; ++i) {
        const std::string hard = "impact_hard" + std::to_string(i + 1);
        add(hard, ClipKind::Effect, variant(hard, &PropSounds::impactHard, i));
    }
    // The Loop kind makes SoundChecker test the seam and skip the mono and effect-level checks.
    add("stick/grow", ClipKind::Loop, seeded("stick/grow", &StickSounds::grow));
    add("music/Simple1", ClipKind::Music, song(&SongStyle::simple1));
    add("music/Simple2", ClipKind::Music, song(&SongStyle::simple2));
    add("music/Chill1", ClipKind::Music, song(&SongStyle::chill1));
    add("music/Funky1", ClipKind::Music, song(&SongStyle::funky1));
    add("dance/Dance1", ClipKind::Music, song(&SongStyle::dance1));
    add("dance/Dance2", ClipKind::Music, song(&SongStyle::dance2));
    add("dance/Dance3", ClipKind::Music, song(&SongStyle::dance3));
}

void SoundCatalog::add(std::string name, ClipKind kind, std::function<Clip()> make) {
    entries_.push_back({std::move(name), kind, std::move(make)});
}

// The first match wins, since add() doesn't reject duplicates; an unknown name gives nullptr. The
// pointer refers into entries_, so it must not outlive the catalog.
const CatalogEntry* SoundCatalog::find(std::string_view name) const {
    for (const CatalogEntry& e : entries_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace roomie
