#pragma once
// The target-punch game: an aim jumps between target points on and beside the character every
// 0.8 s; a press punches at it. A hit plays the point's reaction and may win 50 coins; a miss
// cracks the screen for a while. The game has no end.
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"
#include "game/minigames/punch/CrackImage.h"
#include "game/minigames/punch/Point.h"
#include "game/room/Hand.h"

namespace roomie {

class Fight : public Behaviour {
    ROOMIE_REFLECT(Fight)

    static constexpr float kStartSeconds = 2.0f;
    static constexpr int kCoinDraws = 1000;      // r in [0, 1000): above 700 wins, 299 chances in 1000
    static constexpr int kCoinDrawAbove = 700;
    static constexpr int kCoinsPerWin = 50;

    Ref<Hand> handRight;
    Ref<Hand> handLeft;
    Ref<Transform> aimObject;
    std::vector<Ref<Point>> points;
    std::vector<Ref<CrackImage>> crackImages;
    Ref<SceneObject> gloveLeft;
    Ref<SceneObject> gloveRight;
    std::shared_ptr<AudioClip> missClip;
    std::shared_ptr<AudioClip> crackClip;
    std::shared_ptr<AnimatorController> animController;
    Ref<SceneObject> aimTarget;
    Ref<SceneObject> aimEmpty;
    Ref<SceneObject> coinsTemplate;
    std::shared_ptr<AudioClip> coinsSound;

private:
    bool isBusy = true;
    Ref<Point> currentPoint;

public:
    void BUTTON_Restart();
    void BUTTON_Back();
    Task GameLoop();
    void NextPoint();
    Task _Punch();
    bool IsBusy() const { return isBusy; }

protected:
    void Start() override;
    void Update() override;

private:
    void WinCoinsMaybe();
    void CrackTheScreen();
    void SetActive(const Ref<SceneObject>& object, bool active);
};

}  // namespace roomie
