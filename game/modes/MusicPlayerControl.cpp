/*
 * Passes button presses to the shared MusicPlayer and keeps the pause icon in step with it. The
 * icon is set at the start, after a toggle and again on every fixed step. Without a player the
 * buttons do nothing.
 */
#include "game/modes/MusicPlayerControl.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/modes/MusicPlayer.h"

namespace roomie {

void MusicPlayerControl::Reflect(Reflector<MusicPlayerControl>& r) {
    ROOMIE_FIELDS(r, pauseIcon, spritePause, spritePlay);
    r.method("_NextSong_", &MusicPlayerControl::_NextSong_);
    r.method("_PrevSong_", &MusicPlayerControl::_PrevSong_);
    r.method("_PausePlay_", &MusicPlayerControl::_PausePlay_);
}

void MusicPlayerControl::_NextSong_() {
    if (MusicPlayer* player = MusicPlayer::Instance.get()) player->PrevSong();
}

void MusicPlayerControl::_PrevSong_() {
    if (MusicPlayer* player = MusicPlayer::Instance.get()) player->NextSong();
}

void MusicPlayerControl::_PausePlay_() {
    // PauseToggle reports the state after the toggle, so the icon changes with the press, not at
    // the next fixed step.
    if (MusicPlayer* player = MusicPlayer::Instance.get()) setIcon(player->PauseToggle());
}

void MusicPlayerControl::Start() {
    if (MusicPlayer* player = MusicPlayer::Instance.get()) setIcon(player->IsPlaying());
}

void MusicPlayerControl::FixedUpdate() {
    if (MusicPlayer* player = MusicPlayer::Instance.get()) setIcon(player->IsPlaying());
}

void MusicPlayerControl::setIcon(bool playing) {
    // The icon shows what a press would do, not the present state.
    if (Image* icon = pauseIcon.get()) icon->sprite = playing ? spritePause : spritePlay;
}

}  // namespace roomie
