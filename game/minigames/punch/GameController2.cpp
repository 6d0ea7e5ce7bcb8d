/*
 * Runs one duel from the start button to a win or a loss. BUTTON_Start launches GameLoop, which
 * picks points while isBusy is clear, and Update starts _Punch on the current one. _Punch takes
 * isBusy and either gives it back after a delay or hands over to Win or Lose with it still set.
 * isGameOver ends GameLoop and keeps Update from punching, so both endings set it before they
 * wait.
 */
#include "game/minigames/punch/GameController2.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/Vibration.h"
#include "game/minigames/punch/PunchRules.h"

namespace roomie {

void GameController2::Reflect(Reflector<GameController2>& r) {
    ROOMIE_FIELDS(r, healthSlider, handsObject, startButton, handRight, handLeft, aimObject, neutralPoint, points,
                  missClip, crackClip, animController, crackImages, shadow, screenDamageLevel, health, isGameOver,
                  isBusy, currentPoint, coinsTemplate, coinsSound, dialogWin, aimCharacterMaterial, aimMissMaterial,
                  aimMesh, aimMesh2, hitEffectTemplate);
    r.method("BUTTON_Start", &GameController2::BUTTON_Start);
    r.method("BUTTON_Restart", &GameController2::BUTTON_Restart);
    r.method("BUTTON_Back", &GameController2::BUTTON_Back);
    r.method("NextPoint", &GameController2::NextPoint);
    r.property("IsBusy", &GameController2::IsBusy);
    r.property("IsGameOver", &GameController2::IsGameOver);
}

void GameController2::Start() {
    isBusy = true;
    ShowSlider(false);
    CharacterAnimation::Instance()->SetController(animController);
}

void GameController2::Update() {
    // isGameOver is tested besides isBusy because Win clears isBusy at its end.
    if (isBusy || isGameOver || !PunchRules::PressedThisFrame()) return;
    // Without a point (an empty list) there is nothing to punch at.
    if (!currentPoint) return;
    StartCoroutine(_Punch());
}

void GameController2::BUTTON_Start() {
    // A second press would start another GameLoop beside the first, and the two would both move
    // the aim.
    if (started_) return;
    started_ = true;
    if (SceneObject* hands = handsObject.get()) hands->SetActive(true);
    ShowSlider(true);
    if (SceneObject* button = startButton.get()) button->SetActive(false);
    StartCoroutine(GameLoop());
}

void GameController2::BUTTON_Restart() { SceneManager::LoadScene("Boxing"); }

void GameController2::BUTTON_Back() { SceneManager::LoadScene("MainScene"); }

Task GameController2::GameLoop() {
    // The aim is already visible during the opening second, while isBusy still keeps punches out.
    ShowAim(true);
    co_await WaitSeconds(kStartSeconds);
    isBusy = false;
    while (!isGameOver) {
        // The aim stays at the neutral point while a punch runs, because NextPoint is not called
        // until isBusy is clear again.
        if (isBusy) {
            co_await WaitSeconds(PunchRules::kPollSeconds);
            continue;
        }
        NextPoint();
        co_await WaitSeconds(PunchRules::kAimHoldSeconds);
        co_await WaitSeconds(PunchRules::kPollSeconds);
    }
}

void GameController2::NextPoint() {
    GoalPoint* next = PunchRules::NextPoint(points, currentPoint.get());
    currentPoint = next;
    if (!next) return;
    if (Transform* aim = aimObject.get()) Tween::Move(*aim, next->transform().position(), PunchRules::kAimMoveSeconds);
    SetAimMaterial(next->isCharacter ? aimCharacterMaterial : aimMissMaterial);
}

Task GameController2::_Punch() {
    // The aim drops its hit look and glides back to the neutral point, if there is one, for the
    // length of the punch.
    SetAimMaterial(aimMissMaterial);
    if (Transform* aim = aimObject.get(); aim && neutralPoint)
        Tween::Move(*aim, neutralPoint->position(), PunchRules::kAimMoveSeconds);
    isBusy = true;
    GoalPoint* point = currentPoint.get();
    const Vector3 at = point->transform().position();
    PunchRules::PunchWithGloves(handLeft.get(), handRight.get(), point->oneHand, at);
    if (point->isCharacter) {
        health -= point->damage;
        StartCoroutine(PunchRules::Impact(hitEffectTemplate, at));
    }
    // Health is not clamped: hits of 30 take it from 100 to 70, 40, 10 and then -20, which sets
    // the bar to -0.2 and counts as a win.
    if (Slider* slider = healthSlider.get()) slider->value = static_cast<float>(health) / kFullHealth;
    PunchRules::Play(point->audioClip);
    Vibration::Play(Buzz::Punch);
    // Tested before the random reaction is drawn, so the winning punch sets the defeat trigger
    // alone. isBusy stays set until Win has finished.
    if (health <= 0) {
        StartCoroutine(Win());
        co_return;
    }
    PunchRules::SetRandomTrigger(point->animationClipNames);
    if (point->isCharacter) {
        co_await WaitSeconds(PunchRules::kHitBlockSeconds);
        isBusy = false;
        co_return;
    }
    PunchRules::Play(missClip);
    co_await WaitSeconds(PunchRules::kCrackDelaySeconds);
    PunchRules::Play(crackClip, PunchRules::kCrackVolume);
    ShowNextCrack();
    // ShowNextCrack has already counted this miss, so the fourth one arrives here with 4 and
    // loses. isBusy is left set, as the scene is about to be loaded again.
    if (screenDamageLevel >= kCracksToLose) {
        StartCoroutine(Lose());
        co_return;
    }
    co_await WaitSeconds(PunchRules::kAfterCrackSeconds);
    isBusy = false;
}

Task GameController2::Win() {
    CharacterAnimation::Instance()->SetAnimationTrigger(kDefeatTrigger);
    // Set before the first wait, so GameLoop leaves its loop at its next check and does not move
    // the hidden aim again.
    isGameOver = true;
    ShowSlider(false);
    ShowAim(false);
    co_await WaitSeconds(kDefeatSeconds);
    PunchRules::BurstCoins(coinsTemplate.get(), coinsSound);
    co_await WaitSeconds(kCoinsSeconds);
    if (WindowGameOver* window = dialogWin.get()) window->GUIWindow::Open();
    co_await WaitSeconds(kWindowSeconds);
    isBusy = false;  // punches stay blocked by the game being over
}

Task GameController2::Lose() {
    isGameOver = true;
    co_await WaitSeconds(kBlackOutDelay);
    // The fade starts from the image's present colour and ends in opaque black. The handle is
    // resolved anew after the wait instead of keeping the pointer across it.
    if (Image* image = shadow.get()) Tween::Color(shadow, image->color, Color(0, 0, 0, 1), kBlackOutSeconds);
    co_await WaitSeconds(kBlackOutSeconds);
    if (Image* image = shadow.get()) image->color = Color(0, 0, 0, 0);
    SceneManager::LoadScene("Boxing");
}

// The count of earlier misses is the index of the crack to show: the first miss shows entry 0 and
// raises the count to 1. The count rises even when no image is there, so a short list does not put
// off the loss.
void GameController2::ShowNextCrack() {
    // Cracks are shown in list order and never hidden; a list shorter than the misses shows what it has.
    if (screenDamageLevel >= 0 && screenDamageLevel < static_cast<int>(crackImages.size()))
        if (SceneObject* crack = crackImages[static_cast<std::size_t>(screenDamageLevel)].get()) crack->SetActive(true);
    screenDamageLevel += 1;
}

void GameController2::SetAimMaterial(const std::shared_ptr<Material>& material) {
    for (const Ref<MeshRenderer>& mesh : {aimMesh, aimMesh2})
        if (MeshRenderer* m = mesh.get()) {
            // Only the first slot is replaced, so a mesh with several materials keeps the others.
            if (m->materials.empty()) m->materials.push_back(material);
            else m->materials[0] = material;
        }
}

void GameController2::ShowSlider(bool show) {
    if (Slider* slider = healthSlider.get()) slider->object().SetActive(show);
}

void GameController2::ShowAim(bool show) {
    if (Transform* aim = aimObject.get()) aim->object().SetActive(show);
}

}  // namespace roomie
