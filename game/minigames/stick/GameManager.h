#pragma once
// The run's bookkeeping: score, best score, coins taken (credited to the stored balance at each
// pickup) and the game-over steps. Found on first use: its creation step registers nothing.
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/LocalSingleton.h"

namespace roomie {

class Text;
class WindowGameOver;

class GameManager : public LocalSingleton<GameManager> {
    ROOMIE_REFLECT(GameManager)

    static constexpr const char* kBestScoreKey = "BestScore";
    static constexpr const char* kMenuScene = "MainScene";

    Ref<WindowGameOver> windowGameOver;
    int coinsPlus = 0;         // coins per coin picked up
    bool soundOn = true;
    bool isGameOver = false;   // set once; input is ignored from then on
    bool isGrowable = true;    // a new stick may be started
    Ref<Text> scoreText;
    int score = 0;             // stands reached in this run
    int bestScore = 0;
    int coinsCount = 0;        // coins taken in this run

    void Score();
    void AddCoins();
    void GameOver();
    void BUTTON_Quit();

protected:
    void Awake() override {}
    void Start() override;

private:
    void SaveData();
};

}  // namespace roomie
