/*
 * Keeps a run's score and coins and carries out the end of the run. PlayerController calls Score
 * on a landing, AddCoins on a coin and GameOver once the hero's fall is done. The best score is
 * loaded at the start and written back only by the game-over steps.
 */
#include "game/minigames/stick/GameManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"
#include "game/minigames/stick/StickSoundManager.h"
#include "game/minigames/stick/WindowGameOver.h"

namespace roomie {

void GameManager::Reflect(Reflector<GameManager>& r) {
    ROOMIE_FIELDS(r, windowGameOver, coinsPlus, soundOn, isGameOver, isGrowable, scoreText, score, bestScore,
                  coinsCount);
    r.method("Score", &GameManager::Score);
    r.method("AddCoins", &GameManager::AddCoins);
    r.method("GameOver", &GameManager::GameOver);
    r.method("BUTTON_Quit", &GameManager::BUTTON_Quit);
}

void GameManager::Start() { bestScore = SaveManager::GetInt(kBestScoreKey); }

void GameManager::Score() {
    score += 1;
    scoreText->text = std::to_string(score);
}

// The wallet is credited here, so coinsCount is just the total that GameOver hands to the window
// for display.
void GameManager::AddCoins() {
    coinsCount += coinsPlus;
    Wallet::Earn(coinsPlus, "a coin of the stick game");
}

void GameManager::GameOver() {
    AdsManager::Instance()->GameOverPlus();
    windowGameOver->Open(coinsCount);
    isGameOver = true;
    SaveData();
    StickSoundManager::Instance()->MakeGameOverSound();
    // Asked again whatever the count: the advert service's own gap keeps it to one per game over.
    AdsManager::Instance()->ShowInterstitialAd();
}

void GameManager::SaveData() {
    // A tie writes nothing: with a stored best of 7, a score of 7 returns here and 8 is saved.
    if (score <= bestScore) return;
    bestScore = score;
    SaveManager::SetInt(kBestScoreKey, score);
}

void GameManager::BUTTON_Quit() { SceneManager::LoadScene(kMenuScene); }

}  // namespace roomie
