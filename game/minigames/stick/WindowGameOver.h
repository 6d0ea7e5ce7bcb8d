#pragma once
// The end-of-game window with the coins won: restart the scene, or go back to the room. Any
// mini-game may use it for its result.
#include "engine/core/Handle.h"
#include "game/windows/GUIWindow.h"

namespace roomie {

class Text;

class WindowGameOver : public GUIWindow {
    ROOMIE_REFLECT(WindowGameOver)

    static constexpr const char* kCoinsFormat = "+{0} coins";
    static constexpr const char* kMenuScene = "MainScene";

    Ref<Text> coinsCountText;

    using GUIWindow::Open;
    // Shows "+N coins" and opens.
    void Open(int coinsCount);
    // Loads the active scene again, by its name: a fresh start.
    void BUTTON_Restart();
    void BUTTON_Menu();
};

}  // namespace roomie
