#pragma once
// The persistent sound service: one-shot clips on temporary sources at the saved sounds volume,
// the background-music source scaled by the saved music volume, and the two button sounds.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflector.h"
#include "game/core/Singleton.h"

namespace roomie {

class SoundManager : public Singleton<SoundManager> {
    ROOMIE_REFLECT(SoundManager)

    Ref<AudioSource> music;
    std::shared_ptr<AudioClip> buttonSound;
    std::shared_ptr<AudioClip> clickSound;
    float maxMusicVolume = 1;  // full-scale music volume, 0..1

    // Plays the clip once on a new child object named after it, removed a second after the clip ends.
    void PlayClip(std::shared_ptr<AudioClip> clip, float volume, float pitch);
    void UpdateMusicVolume();
    void PauseMusic();
    void UnPauseMusic();
    void Click();
    // The same sound, a little higher when a button turns off.
    void ButtonClick(bool isOn);
    // A fixed sound by resource path ("Sounds/tick1") at volume 1; a missing one plays nothing.
    void PlayResource(const std::string& resourcePath, float pitch);
    static void PlaySound(const std::string& resourcePath, float pitch = 1.0f);

protected:
    void Start() override;
};

}  // namespace roomie
