#pragma once
// Console commands about the game's services: prefs, log, hash, and those that need a part that
// may be absent (sounds, vibrations, ads, screenshot), each asked of its system when the world has one.
#include "engine/console/ConsoleArgs.h"

namespace roomie {

class Engine;

class ServiceCommands {
public:
    explicit ServiceCommands(Engine& engine) : engine_(engine) {}
    void Register(CommandTable& table);

private:
    Json prefs(const ConsoleArgs& a);
    Json log(const ConsoleArgs& a);
    Json hash(const ConsoleArgs& a);
    Json sounds(const ConsoleArgs& a);
    Json vibrations(const ConsoleArgs& a);
    Json ads(const ConsoleArgs& a);
    Json screenshot(const ConsoleArgs& a);
    std::string screenshotPath(const std::string& asked) const;

    Json prefsValues() const;

    Engine& engine_;
};

}  // namespace roomie
