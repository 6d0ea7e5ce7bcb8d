#pragma once
// Services of the application as a whole: its version and identifier, opening a link, quitting.
// Links open through the platform's URL opener (SDL's, never a shell) when a player's window runs;
// headless or console-driven they are only logged and listed, so runs stay reproducible. The
// console reads it all on the target "@Application" (version, identifier, openedURLs).
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace roomie {

class Application {
public:
    static constexpr const char* kSettingsFile = "config/application";

    static std::string version();
    // The store identifier, from the settings file ("identifier").
    static std::string identifier();
    // A link the device cannot open changes nothing in the game.
    static void OpenURL(const std::string& url);
    static void Quit();

    // Every link asked for in this run, in order.
    static const std::vector<std::string>& openedURLs();
    // The platform's opener; unset: links are only logged. The window sets it.
    static void SetURLOpener(std::function<bool(const std::string& url)> opener);
    static ValueNode ConsoleNode();
};

}  // namespace roomie
