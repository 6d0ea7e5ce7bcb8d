/*
 * Plays the mini-game's clips by swapping them on one shared AudioSource. Most calls go through
 * play, which sets the clip and starts it; the growing sound also turns on looping. The sound
 * switch works through that source's volume and is mirrored in the GameManager's soundOn.
 */
#include "game/minigames/stick/StickSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "game/minigames/stick/GameManager.h"

namespace roomie {

void StickSoundManager::Reflect(Reflector<StickSoundManager>& r) {
    ROOMIE_FIELDS(r, clickSound, gameOverSound, fallSound, deadSound, scoreSound, growSound, landingSound, coinSound,
                  mySources);
    r.method("MakeClickSound", &StickSoundManager::MakeClickSound);
    r.method("EnableSound", &StickSoundManager::EnableSound);
    r.method("DisableSound", &StickSoundManager::DisableSound);
}

// Leaves the loop flag as it is, so StopGrowSound has to come between the growing sound and the
// next clip, or that clip would loop too.
void StickSoundManager::play(const std::shared_ptr<AudioClip>& clip) {
    mySources->clip = clip;
    mySources->Play();
}

void StickSoundManager::MakeGrowSound() {
    mySources->clip = growSound;
    mySources->loop = true;
    mySources->Play();
}

void StickSoundManager::StopGrowSound() {
    mySources->Stop();
    mySources->loop = false;
}

void StickSoundManager::MakeScoreSound() {
    // A coin picked up just before scoring is heard to its end, and the score sound is dropped,
    // not queued.
    if (mySources->clip == coinSound && mySources->isPlaying()) return;
    play(scoreSound);
}

void StickSoundManager::MakeLandingSound() { play(landingSound); }
void StickSoundManager::MakeFallSound() { play(fallSound); }
void StickSoundManager::MakeDeadSound() { play(deadSound); }
void StickSoundManager::MakeGameOverSound() { play(gameOverSound); }
void StickSoundManager::PlayCoinSound() { play(coinSound); }
void StickSoundManager::MakeClickSound() { play(clickSound); }

void StickSoundManager::EnableSound() {
    // The click confirms the switch; it starts on the muted source, and the next line makes it
    // audible within the same call.
    MakeClickSound();
    mySources->volume = 1;
    GameManager::Instance()->soundOn = true;
}

void StickSoundManager::DisableSound() {
    // Mutes without stopping, so clips still run silently and isPlaying still reports them.
    mySources->volume = 0;
    GameManager::Instance()->soundOn = false;
}

}  // namespace roomie
