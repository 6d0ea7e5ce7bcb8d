/*
 * Plays one-shot sounds on short-lived child objects and sets the level of the music source.
 * Click, ButtonClick and PlayResource all end in PlayClip, which reads the saved switch and volume
 * afresh for each sound. The music side reads its saved volume only in UpdateMusicVolume, so that
 * must be called again after the setting changes. The saved sounds switch gates the one-shots, not
 * the music.
 */
#include "game/core/SoundManager.h"

#include "engine/data/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SaveManager.h"

namespace roomie {
namespace {

constexpr float kButtonOnPitch = 1.0f;
constexpr float kButtonOffPitch = 1.1f;
constexpr float kOneShotLingerSeconds = 1.0f;  // a one-shot's object outlives its clip by this

}  // namespace

void SoundManager::Reflect(Reflector<SoundManager>& r) {
    ROOMIE_FIELDS(r, music, buttonSound, clickSound, maxMusicVolume);
    r.method("PlayClip", &SoundManager::PlayClip);
    r.method("UpdateMusicVolume", &SoundManager::UpdateMusicVolume);
    r.method("PauseMusic", &SoundManager::PauseMusic);
    r.method("UnPauseMusic", &SoundManager::UnPauseMusic);
    r.method("Click", &SoundManager::Click);
    r.method("ButtonClick", &SoundManager::ButtonClick);
    r.method("PlayResource", &SoundManager::PlayResource);
}

void SoundManager::Start() { UpdateMusicVolume(); }

void SoundManager::PlayClip(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
    const float soundsVolume = SaveManager::soundsVolume();
    // A null clip stops here, which is what lets PlayResource pass on a failed load unchecked.
    if (!clip || !SaveManager::soundsOn()) return;
    SceneObject* holder = SceneObject::Create(clip->name());
    auto* source = holder->AddComponent<AudioSource>();
    source->rolloffMode = AudioRolloffMode::Linear;
    source->clip = clip;
    source->volume = soundsVolume * volume;
    source->pitch = pitch;
    source->Play();
    // As a child of the persistent service object, the holder is not lost with the scene that
    // asked for the sound.
    holder->SetParent(&object());
    // A clip of 0.4 s has its holder removed after 1.4 s.
    World::Destroy(holder, clip->length() + kOneShotLingerSeconds);
}

// A service made on first use has no music source; it then has nothing to scale.
void SoundManager::UpdateMusicVolume() {
    if (AudioSource* m = music.get()) m->volume = SaveManager::musicVolume() * maxMusicVolume;
}

void SoundManager::PauseMusic() {
    if (AudioSource* m = music.get()) m->Pause();
}

void SoundManager::UnPauseMusic() {
    if (AudioSource* m = music.get()) m->UnPause();
}

void SoundManager::Click() { PlayClip(clickSound, 1, 1); }

void SoundManager::ButtonClick(bool isOn) { PlayClip(buttonSound, 1, isOn ? kButtonOnPitch : kButtonOffPitch); }

void SoundManager::PlayResource(const std::string& resourcePath, float pitch) {
    PlayClip(Assets::TryLoad<AudioClip>(resourcePath), 1, pitch);
}

// Needs no service in the scene: Instance() finds or creates one.
void SoundManager::PlaySound(const std::string& resourcePath, float pitch) {
    Instance()->PlayResource(resourcePath, pitch);
}

}  // namespace roomie
