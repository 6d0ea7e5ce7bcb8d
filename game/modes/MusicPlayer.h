#pragma once
// The room's background music: steps through the Simple songs on the sound service's music
// source, pauses and resumes it, and lets other parts put a clip of their own on it (a bought
// dance move brings its music).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/Services.h"
#include "game/modes/MusicElement.h"

namespace roomie {

class Text;

class MusicPlayer : public Behaviour {
    ROOMIE_REFLECT(MusicPlayer)

    static inline Ref<MusicPlayer>& Instance = Service<MusicPlayer>::slot;  // weak: none once the scene is gone

    std::vector<MusicElement> songs;
    Ref<Text> songName;  // for a title; the player leaves it alone
    int currentSongNum = 0;
    Ref<AudioSource> source;
    std::vector<MusicElement> currentSongsPack;  // copies of the Simple songs of `songs`, in order

    bool IsPlaying() const;
    void PlayRandomMusic();
    void StopMusic();
    void PlayMusic(int clipNum);
    // Exactly one song of the pack must carry the name; otherwise an error is logged.
    void PlayMusic(const std::string& musicName);
    void PlayMusic(std::shared_ptr<AudioClip> clip);
    void NextSong();
    void PrevSong();
    // Returns whether the source plays afterwards.
    bool PauseToggle();

    // The songs of `all` that are Simple, in their order there.
    static std::vector<MusicElement> SimpleSongs(const std::vector<MusicElement>& all);

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateMusicFile();
    void restart(std::shared_ptr<AudioClip> clip);
    bool hasSong() const;

    // Console and scene calls take one name per method.
    void PlayMusicByIndex(int clipNum) { PlayMusic(clipNum); }
    void PlayMusicByName(const std::string& musicName) { PlayMusic(musicName); }
    void PlayMusicClip(std::shared_ptr<AudioClip> clip) { PlayMusic(std::move(clip)); }
};

}  // namespace roomie
