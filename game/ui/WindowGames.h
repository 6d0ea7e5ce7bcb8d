#pragma once
// The games list: each game's button starts its scene a moment after the press, so the click is
// heard first. The duel has a control of its own.
#include "game/windows/GUIWindow.h"

namespace roomie {

class WindowGames : public GUIWindow {
    ROOMIE_REFLECT(WindowGames)

    static constexpr float kOpenDelay = 0.2f;   // seconds from the press to the scene load

    // Calls "OpenGame" + gameNum later; a number without a game does nothing.
    void BUTTON_OpenGame(int gameNum);
    void OpenGame1();
    void OpenGame2();
    void BUTTON_OpenDuel();
    void OpenDuel();
};

}  // namespace roomie
