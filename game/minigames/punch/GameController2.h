#pragma once
// The boxing duel: after the start button the aim jumps between target points; a hit takes the
// point's damage off the character's health, and at 0 the character goes down, coins burst and
// the win window opens. A miss cracks the screen for good; the fourth crack blacks the view out
// and the duel starts over.
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/minigames/punch/GoalPoint.h"
#include "game/room/Hand.h"
#include "game/minigames/stick/WindowGameOver.h"

namespace roomie {

class GameController2 : public Behaviour {
    ROOMIE_REFLECT(GameController2)

    static constexpr float kStartSeconds = 1.0f;
    static constexpr int kCracksToLose = 4;
    static constexpr float kFullHealth = 100.0f;   // health that fills the bar
    static constexpr float kDefeatSeconds = 2.0f;  // from the winning punch to the coins
    static constexpr float kCoinsSeconds = 1.0f;   // from the coins to the win window
    static constexpr float kWindowSeconds = 1.0f;
    static constexpr float kBlackOutDelay = 1.0f;  // from the last crack to the fade
    static constexpr float kBlackOutSeconds = 1.0f;
    static constexpr const char* kDefeatTrigger = "Defeat";

    Ref<Slider> healthSlider;
    Ref<SceneObject> handsObject;
    Ref<SceneObject> startButton;
    Ref<Hand> handRight;
    Ref<Hand> handLeft;
    Ref<Transform> aimObject;
    Ref<Transform> neutralPoint;
    std::vector<Ref<GoalPoint>> points;
    std::shared_ptr<AudioClip> missClip;
    std::shared_ptr<AudioClip> crackClip;
    std::shared_ptr<AnimatorController> animController;
    std::vector<Ref<SceneObject>> crackImages;
    Ref<Image> shadow;
    int screenDamageLevel = 0;
    int health = 100;

private:
    bool isGameOver = false;
    bool isBusy = true;
    Ref<GoalPoint> currentPoint;

public:
    Ref<SceneObject> coinsTemplate;
    std::shared_ptr<AudioClip> coinsSound;
    // Opened through the window base only, so its coins label keeps the scene's text.
    Ref<WindowGameOver> dialogWin;
    std::shared_ptr<Material> aimCharacterMaterial;
    std::shared_ptr<Material> aimMissMaterial;
    Ref<MeshRenderer> aimMesh;
    Ref<MeshRenderer> aimMesh2;

    void BUTTON_Start();
    void BUTTON_Restart();
    void BUTTON_Back();
    Task GameLoop();
    void NextPoint();
    Task _Punch();
    bool IsBusy() const { return isBusy; }
    bool IsGameOver() const { return isGameOver; }

protected:
    void Start() override;
    void Update() override;

private:
    Task Win();
    Task Lose();
    void ShowNextCrack();
    void SetAimMaterial(const std::shared_ptr<Material>& material);
    void ShowSlider(bool show);
    void ShowAim(bool show);

    bool started_ = false;  // the start button works once per duel
};

}  // namespace roomie
