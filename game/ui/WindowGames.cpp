/*
 * Starts the mini-game scenes: a button schedules an opener by name through Invoke, and the opener
 * loads its scene asynchronously.
 */
#include "game/ui/WindowGames.h"

#include <string>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void WindowGames::Reflect(Reflector<WindowGames>& r) {
    r.base<GUIWindow>();
    r.method("BUTTON_OpenGame", &WindowGames::BUTTON_OpenGame);
    r.method("OpenGame1", &WindowGames::OpenGame1);
    r.method("OpenGame2", &WindowGames::OpenGame2);
    r.method("BUTTON_OpenDuel", &WindowGames::BUTTON_OpenDuel);
    r.method("OpenDuel", &WindowGames::OpenDuel);
}

// The name is built from the number, so 2 calls "OpenGame2". A new game needs a method of that
// pattern, registered in Reflect under the same name.
void WindowGames::BUTTON_OpenGame(int gameNum) { Invoke("OpenGame" + std::to_string(gameNum), kOpenDelay); }

void WindowGames::OpenGame1() { SceneManager::LoadSceneAsync("Game1"); }

void WindowGames::OpenGame2() { SceneManager::LoadSceneAsync("Game2"); }

void WindowGames::BUTTON_OpenDuel() { Invoke("OpenDuel", kOpenDelay); }

void WindowGames::OpenDuel() { SceneManager::LoadSceneAsync("Boxing"); }

}  // namespace roomie
