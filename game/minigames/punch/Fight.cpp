/*
 * Runs an endless round in which GameLoop moves the aim and Update turns a press into a _Punch on
 * the point chosen last. The two coroutines meet in isBusy: _Punch holds it while a hit or miss
 * plays out, and GameLoop polls meanwhile instead of choosing another point. Presses do nothing
 * until GameLoop has finished its opening wait and cleared the flag.
 */
#include "game/minigames/punch/Fight.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/Vibration.h"
#include "game/core/Wallet.h"
#include "game/minigames/punch/PunchRules.h"

namespace roomie {

void Fight::Reflect(Reflector<Fight>& r) {
    ROOMIE_FIELDS(r, handRight, handLeft, aimObject, points, crackImages, gloveLeft, gloveRight, missClip, crackClip,
                  animController, aimTarget, aimEmpty, coinsTemplate, coinsSound, hitEffectTemplate, isBusy, currentPoint);
    r.method("BUTTON_Restart", &Fight::BUTTON_Restart);
    r.method("BUTTON_Back", &Fight::BUTTON_Back);
    r.method("NextPoint", &Fight::NextPoint);
    r.property("IsBusy", &Fight::IsBusy);
}

void Fight::Start() {
    // Set whatever value was loaded, so presses are dropped for the 2 s that GameLoop waits.
    isBusy = true;
    CharacterAnimation::Instance()->SetController(animController);
    StartCoroutine(GameLoop());
    SetActive(gloveLeft, true);
    SetActive(gloveRight, true);
}

void Fight::Update() {
    if (isBusy || !PunchRules::PressedThisFrame()) return;
    // Without a point (an empty list) there is nothing to punch at.
    if (!currentPoint) return;
    StartCoroutine(_Punch());
}

void Fight::BUTTON_Restart() { SceneManager::LoadScene("Game1"); }

void Fight::BUTTON_Back() { SceneManager::LoadScene("MainScene"); }

Task Fight::GameLoop() {
    co_await WaitSeconds(kStartSeconds);
    if (aimObject) aimObject->object().SetActive(true);
    isBusy = false;
    for (;;) {
        if (isBusy) {
            co_await WaitSeconds(PunchRules::kPollSeconds);
            continue;
        }
        NextPoint();
        // Both waits run to their end even if a punch starts meanwhile: one thrown 0.2 s after the
        // move leaves 0.6 s of them, then the loop polls until the punch clears isBusy.
        co_await WaitSeconds(PunchRules::kAimHoldSeconds);
        co_await WaitSeconds(PunchRules::kPollSeconds);
    }
}

void Fight::NextPoint() {
    Transform* aim = aimObject.get();
    // _Punch hides the aim, so it has to be switched on again here.
    if (aim) aim->object().SetActive(true);
    Point* next = PunchRules::NextPoint(points, currentPoint.get());
    currentPoint = next;
    if (!next) return;
    if (aim) Tween::Move(*aim, next->transform().position(), PunchRules::kAimMoveSeconds);
    SetActive(aimTarget, next->isCharacter);
    SetActive(aimEmpty, !next->isCharacter);
}

Task Fight::_Punch() {
    if (aimObject) aimObject->object().SetActive(false);
    isBusy = true;
    Point* point = currentPoint.get();
    // Position and kind are copied up front; after the waits below the point is no longer touched.
    const Vector3 at = point->transform().position();
    const bool isCharacter = point->isCharacter;
    PunchRules::PunchWithGloves(handLeft.get(), handRight.get(), point->oneHand, at);
    PunchRules::Play(point->audioClip);
    Vibration::Play(Buzz::Punch);
    PunchRules::SetRandomTrigger(point->animationClipNames);
    if (isCharacter) {
        StartCoroutine(PunchRules::Impact(hitEffectTemplate, at));
        WinCoinsMaybe();
        co_await WaitSeconds(PunchRules::kHitBlockSeconds);
    } else {
        PunchRules::Play(missClip);
        co_await WaitSeconds(PunchRules::kCrackDelaySeconds);
        PunchRules::Play(crackClip, PunchRules::kCrackVolume);
        CrackTheScreen();
        co_await WaitSeconds(PunchRules::kAfterCrackSeconds);
    }
    isBusy = false;
}

void Fight::WinCoinsMaybe() {
    if (Random::Range(0, kCoinDraws) <= kCoinDrawAbove) return;
    PunchRules::BurstCoins(coinsTemplate.get(), coinsSound);
    Wallet::Earn(kCoinsPerWin, "a prize of the punch game");
}

// Misses are at least 0.3 + 1.0 = 1.3 s apart and a crack is busy for three, so a list of one or
// two images can run out while three suffice. Empty handles are skipped, and with no image at all
// nothing is shown.
void Fight::CrackTheScreen() {
    std::vector<CrackImage*> free;
    CrackImage* oldest = nullptr;
    for (const Ref<CrackImage>& c : crackImages) {
        CrackImage* crack = c.get();
        if (!crack) continue;
        if (!crack->isBusy) free.push_back(crack);
        else if (!oldest || crack->enabledAt() < oldest->enabledAt()) oldest = crack;
    }
    // Every miss shows a crack: with all of them busy, the one shown longest starts over.
    CrackImage* chosen = free.empty() ? oldest : free[Random::Range(0, static_cast<int>(free.size()))];
    if (chosen) chosen->Enable();
}

void Fight::SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->SetActive(active);
}

}  // namespace roomie
