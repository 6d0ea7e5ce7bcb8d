/*
 * Plays songs on the sound manager's music source, which Start fetches along with a pack of the
 * Simple songs. Stepping, random choice and playing by index all move currentSongNum within that
 * pack and then hand over to UpdateMusicFile, which leaves a clip already on the source
 * undisturbed. Playing by name or by clip goes through restart instead, which begins the clip
 * again and leaves currentSongNum as it was.
 */
#include "game/modes/MusicPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"

namespace roomie {

void MusicPlayer::Reflect(Reflector<MusicPlayer>& r) {
    ROOMIE_FIELDS(r, songs, songName, currentSongNum, source, currentSongsPack);
    r.property("IsPlaying", &MusicPlayer::IsPlaying);
    r.method("PlayRandomMusic", &MusicPlayer::PlayRandomMusic);
    r.method("StopMusic", &MusicPlayer::StopMusic);
    r.method("PlayMusicByIndex", &MusicPlayer::PlayMusicByIndex);
    r.method("PlayMusicByName", &MusicPlayer::PlayMusicByName);
    r.method("PlayMusicClip", &MusicPlayer::PlayMusicClip);
    r.method("NextSong", &MusicPlayer::NextSong);
    r.method("PrevSong", &MusicPlayer::PrevSong);
    r.method("PauseToggle", &MusicPlayer::PauseToggle);
}

void MusicPlayer::Awake() {
    // The first player to wake becomes the shared one; a later one does not replace it while it
    // exists.
    if (!Instance.get()) Instance = this;
}

void MusicPlayer::Start() {
    source = SoundManager::Instance()->music;
    // The pack is built once from copies, so later changes to songs do not reach it.
    currentSongsPack = SimpleSongs(songs);
}

std::vector<MusicElement> MusicPlayer::SimpleSongs(const std::vector<MusicElement>& all) {
    std::vector<MusicElement> pack;
    for (const MusicElement& song : all)
        if (song.songType == SongType::Simple) pack.push_back(song);
    return pack;
}

bool MusicPlayer::IsPlaying() const {
    const AudioSource* s = source.get();
    return s && s->isPlaying();
}

// False for an empty pack too, since no index is below a size of 0; callers test this before
// indexing.
bool MusicPlayer::hasSong() const {
    return currentSongNum >= 0 && currentSongNum < static_cast<int>(currentSongsPack.size());
}

void MusicPlayer::PlayRandomMusic() {
    if (currentSongsPack.empty()) return;
    currentSongNum = Random::Range(0, static_cast<int>(currentSongsPack.size()));
    UpdateMusicFile();
}

void MusicPlayer::StopMusic() {
    if (AudioSource* s = source.get()) s->Stop();
}

void MusicPlayer::PlayMusic(int clipNum) {
    if (clipNum < 0 || clipNum >= static_cast<int>(currentSongsPack.size())) {
        Log::Error("MusicPlayer: no song " + std::to_string(clipNum) + " in a pack of " +
                   std::to_string(currentSongsPack.size()));
        return;
    }
    currentSongNum = clipNum;
    UpdateMusicFile();
}

void MusicPlayer::PlayMusic(const std::string& musicName) {
    const MusicElement* match = nullptr;
    int count = 0;
    for (const MusicElement& song : currentSongsPack)
        if (song.engName == musicName) {
            match = &song;
            ++count;
        }
    // No match and several matches are both refused, so match is set and unambiguous below this
    // point.
    if (count != 1) {
        Log::Error("MusicPlayer: " + std::to_string(count) + " songs are named \"" + musicName + "\"; one expected");
        return;
    }
    // The index stays put: if song 1 was current, NextSong afterwards goes to song 2, whatever was
    // played by name.
    restart(match->clip);
}

void MusicPlayer::PlayMusic(std::shared_ptr<AudioClip> clip) { restart(std::move(clip)); }

void MusicPlayer::restart(std::shared_ptr<AudioClip> clip) {
    AudioSource* s = source.get();
    if (!s) return;
    s->clip = std::move(clip);
    // Stopping first makes a clip that is already playing begin again.
    s->Stop();
    s->Play();
}

void MusicPlayer::NextSong() {
    if (currentSongsPack.empty()) return;
    currentSongNum += 1;
    // Wraps past the end: in a pack of three, index 2 becomes 3 and then 0.
    if (currentSongNum == static_cast<int>(currentSongsPack.size())) currentSongNum = 0;
    UpdateMusicFile();
}

void MusicPlayer::PrevSong() {
    if (currentSongsPack.empty()) return;
    // Wraps the other way: in a pack of three, index 0 goes to 2.
    if (currentSongNum == 0)
        currentSongNum = static_cast<int>(currentSongsPack.size()) - 1;
    else
        currentSongNum -= 1;
    UpdateMusicFile();
}

bool MusicPlayer::PauseToggle() {
    AudioSource* s = source.get();
    if (!s) return false;
    // With no clip on the source yet, the current song is loaded so the first press has something
    // to play.
    if (!s->clip && hasSong()) s->clip = currentSongsPack[currentSongNum].clip;
    if (s->isPlaying()) {
        s->Pause();
    } else {
        s->UnPause();  // a paused clip resumes where it stopped; a stopped one starts
        if (!s->isPlaying()) s->Play();
    }
    return s->isPlaying();
}

// A song already on the source keeps its state: paused stays paused, playing is not restarted.
void MusicPlayer::UpdateMusicFile() {
    AudioSource* s = source.get();
    if (!s || !hasSong()) return;
    const auto& clip = currentSongsPack[currentSongNum].clip;
    // Compares the clip pointers, so stepping through a pack of one song lands here and changes
    // nothing.
    if (s->clip == clip) return;
    s->clip = clip;
    s->UnPause();
    s->Play();
}

}  // namespace roomie
