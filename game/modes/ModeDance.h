#pragma once
// The dance mode: the dance room replaces the room, and on-screen controls start dances from a
// fixed list, each with its own music on `moveMusic` while the room's music waits. Once the
// character has danced, every new touch recolours the left or right light by the half it lands on.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/modes/MoveProperty.h"
#include "game/room/Mode.h"

namespace roomie {

class Light;

class ModeDance : public Mode {
    ROOMIE_REFLECT(ModeDance)

    static constexpr float kHalfScreen = 0.5f;  // of the width: touches from here on are "right"

    std::vector<MoveProperty> moves;
    Ref<AudioSource> moveMusic;
    Ref<SceneObject> buttonsSwitch;
    Ref<SceneObject> rooms;
    Ref<SceneObject> roomDance;
    Ref<Light> lightLeft;
    Ref<Light> lightRight;
    std::vector<Color> colors;
    int currentLeftColorIndex = 0;
    int currentRightColorIndex = 1;
    bool isDancing = false;
    int currentMoveIndex = -1;  // the dance last reached by stepping; none yet

private:
    float danceVolume = 1;  // the current dance's own volume, under the music volume setting

public:

    // The music volume setting times the current dance's own volume.
    void UpdateMusicVolume();
    void BUTTON_PlayDanceByIndex(int danceIndex);
    void PlayMove(int direction);

    // Where a step of `direction` from `current` lands among `count` dances, wrapping at both ends.
    // A step back before any dance (current −1) lands on the last one, like a step back from the first.
    static int StepIndex(int current, int direction, int count);
    // Whether a touch beginning at x pixels on a screen `width` pixels wide changes the left light.
    static bool IsLeftTouch(float x, float width);

protected:
    void Update() override;
    void OpenModeAction() override;
    void CloseModeAction() override;

private:
    void EndMove();
    void yieldToRoomMusic();
    float settingsVolume() const;
    void changeLight(Light* light, int& counter);
};

}  // namespace roomie
