/*
 * Swaps the rooms, runs the dances with their music, and recolours two lights by touch. The arrows
 * go through PlayMove, which picks an index and hands it to BUTTON_PlayDanceByIndex, the one place
 * where a dance starts. Two music sources are kept from sounding together: starting a dance pauses
 * the room's music, Update stops the dance's music once the room's plays again, and closing the
 * mode stops the one and resumes the other. isDancing gates only the lights.
 */
#include "game/modes/ModeDance.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"

namespace roomie {

void ModeDance::Reflect(Reflector<ModeDance>& r) {
    r.base<Mode>();
    ROOMIE_FIELDS(r, moves, moveMusic, buttonsSwitch, rooms, roomDance, lightLeft, lightRight, colors,
                  currentLeftColorIndex, currentRightColorIndex, isDancing, currentMoveIndex, danceVolume);
    r.method("UpdateMusicVolume", &ModeDance::UpdateMusicVolume);
    r.method("BUTTON_PlayDanceByIndex", &ModeDance::BUTTON_PlayDanceByIndex);
    r.method("PlayMove", &ModeDance::PlayMove);
}

void ModeDance::OpenModeAction() {
    CharacterAnimation::Instance()->ChangeAnimatorType(AnimatorType::Dance);
    if (SceneObject* room = rooms.get()) room->SetActive(false);
    if (SceneObject* dance = roomDance.get()) dance->SetActive(true);
    UpdateMusicVolume();
}

void ModeDance::CloseModeAction() {
    if (SceneObject* dance = roomDance.get()) dance->SetActive(false);
    if (SceneObject* room = rooms.get()) room->SetActive(true);
    EndMove();
}

// isDancing stays set: the lights keep answering touches for the rest of the scene.
void ModeDance::EndMove() {
    if (SceneObject* group = buttonsSwitch.get()) group->SetActive(false);
    if (AudioSource* music = moveMusic.get()) music->Stop();
    CharacterAnimation::Instance()->ToIdle();
    SoundManager::Instance()->UnPauseMusic();
}

float ModeDance::settingsVolume() const {
    return SoundManager::Instance()->maxMusicVolume * SaveManager::musicVolume();
}

// Recomputes from the stored danceVolume, so a changed setting reaches a dance already playing.
// With a maximum of 0.5, a setting of 0.4 and a dance volume of 0.5, the source gets 0.1.
void ModeDance::UpdateMusicVolume() {
    if (AudioSource* music = moveMusic.get()) music->volume = settingsVolume() * danceVolume;
}

// Leaves currentMoveIndex alone: after a dance is picked directly, the arrows go on from the dance
// last reached by stepping.
void ModeDance::BUTTON_PlayDanceByIndex(int danceIndex) {
    if (danceIndex < 0 || danceIndex >= static_cast<int>(moves.size())) {
        Log::Error("ModeDance: no dance " + std::to_string(danceIndex) + " among " + std::to_string(moves.size()));
        return;
    }
    const MoveProperty& dance = moves[danceIndex];
    isDancing = true;
    CharacterAnimation::Instance()->Play(dance.animationName);
    // Has to come before the dance's music plays, or the next Update would find both sources
    // playing and stop the dance's.
    SoundManager::Instance()->PauseMusic();
    if (AudioSource* music = moveMusic.get()) {
        // The dance's volume sits under the player's music setting, so music turned off stays off.
        danceVolume = dance.volume;
        music->clip = dance.musicClip;
        music->volume = settingsVolume() * danceVolume;
        music->Play();
    }
}

// With 5 dances, 4 + 1 wraps to 0, and -1 + 1 starts at 0. An overshoot is not carried over: 3 + 4
// also gives 0, not 2.
int ModeDance::StepIndex(int current, int direction, int count) {
    const int next = current + direction;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

void ModeDance::PlayMove(int direction) {
    if (moves.empty()) return;
    currentMoveIndex = StepIndex(currentMoveIndex, direction, static_cast<int>(moves.size()));
    BUTTON_PlayDanceByIndex(currentMoveIndex);
}

bool ModeDance::IsLeftTouch(float x, float width) { return x < width * kHalfScreen; }

// One music at a time: the room's music started during a dance (its play or arrow buttons, a move
// with music of its own) takes over from the dance's.
void ModeDance::yieldToRoomMusic() {
    AudioSource* dance = moveMusic.get();
    AudioSource* room = SoundManager::Instance()->music.get();
    if (dance && room && dance->isPlaying() && room->isPlaying()) dance->Stop();
}

void ModeDance::Update() {
    yieldToRoomMusic();
    if (!isDancing || Input::touchCount() == 0) return;
    const float width = static_cast<float>(Screen::width());
    for (const Touch& touch : Input::touches()) {
        // Only the frame in which a finger lands counts, so holding or dragging it does not run
        // through the colours.
        if (touch.phase != TouchPhase::Began) continue;
        if (IsLeftTouch(touch.position.x, width))
            changeLight(lightLeft.get(), currentLeftColorIndex);
        else
            changeLight(lightRight.get(), currentRightColorIndex);
    }
}

// The counter is a reference to the light's own index, so the sides advance separately. It is
// raised before use and wrapped only at the lookup: with 4 colours, the first left touch shows
// colour 1 and the first right touch colour 2. It advances even when there is no light or colour
// to show.
void ModeDance::changeLight(Light* light, int& counter) {
    counter += 1;
    if (light && !colors.empty()) light->color = colors[counter % static_cast<int>(colors.size())];
}

}  // namespace roomie
