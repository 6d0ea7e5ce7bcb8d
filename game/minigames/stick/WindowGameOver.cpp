/*
 * Fills in and opens the result window, and turns its two buttons into scene loads. The int
 * version of Open writes the label first, then leaves the showing to GUIWindow::Open, so the
 * window does not appear with an old count.
 */
#include "game/minigames/stick/WindowGameOver.h"

#include <string>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {
namespace {

// The format's one placeholder replaced by the number in decimal digits.
std::string coinsLabel(int coinsCount) {
    std::string text = WindowGameOver::kCoinsFormat;
    const std::string placeholder = "{0}";
    // The format must contain the placeholder: without it find returns npos and replace throws. A
    // count of 12 gives "+12 coins".
    text.replace(text.find(placeholder), placeholder.size(), std::to_string(coinsCount));
    return text;
}

}  // namespace

void WindowGameOver::Reflect(Reflector<WindowGameOver>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, coinsCountText);
    // Open is overloaded through the using declaration, so the cast is needed to pick the version
    // that takes the count.
    r.method("Open", static_cast<void (WindowGameOver::*)(int)>(&WindowGameOver::Open));
    r.method("BUTTON_Restart", &WindowGameOver::BUTTON_Restart);
    r.method("BUTTON_Menu", &WindowGameOver::BUTTON_Menu);
}

void WindowGameOver::Open(int coinsCount) {
    coinsCountText->text = coinsLabel(coinsCount);
    GUIWindow::Open();
}

void WindowGameOver::BUTTON_Restart() { SceneManager::LoadScene(World::Current().activeSceneName()); }

void WindowGameOver::BUTTON_Menu() { SceneManager::LoadScene(kMenuScene); }

}  // namespace roomie
