#pragma once
// The stick game's sounds, all on one source, so each new sound cuts off the one before (except
// that the score sound never cuts off a coin's). They bypass the room's sound service and its saved
// volume; the only switches are EnableSound and DisableSound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/LocalSingleton.h"

namespace roomie {

class AudioSource;

class StickSoundManager : public LocalSingleton<StickSoundManager> {
    ROOMIE_REFLECT(StickSoundManager)

    std::shared_ptr<AudioClip> clickSound;
    std::shared_ptr<AudioClip> gameOverSound;
    std::shared_ptr<AudioClip> fallSound;
    std::shared_ptr<AudioClip> deadSound;
    std::shared_ptr<AudioClip> scoreSound;
    std::shared_ptr<AudioClip> growSound;  // loops while the stick grows
    std::shared_ptr<AudioClip> landingSound;
    std::shared_ptr<AudioClip> coinSound;
    Ref<AudioSource> mySources;  // the one source of every sound here

    void MakeGrowSound();
    void StopGrowSound();
    void MakeLandingSound();
    void MakeScoreSound();
    void MakeFallSound();
    void MakeDeadSound();
    void MakeGameOverSound();
    void PlayCoinSound();
    void MakeClickSound();
    void EnableSound();
    void DisableSound();

private:
    void play(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace roomie
