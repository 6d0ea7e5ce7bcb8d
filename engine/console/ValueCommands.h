#pragma once
// Console commands that read and change the scene through reflection: get, set, call, find, tree.
#include "engine/console/ConsoleArgs.h"

namespace roomie {

class Behaviour;
struct ConsoleTarget;
struct MethodInfo;

class ValueCommands {
public:
    void Register(CommandTable& table);

private:
    Json get(const ConsoleArgs& a);
    Json set(const ConsoleArgs& a);
    Json call(const ConsoleArgs& a);
    Json find(const ConsoleArgs& a);
    Json tree(const ConsoleArgs& a);

    // The behaviour and method a call lands on: the target's own behaviour, or the first behaviour
    // of the target object that has the method.
    static std::pair<Behaviour*, const MethodInfo*> methodOf(const ConsoleTarget& t, const std::string& name,
                                                             int argc);
};

}  // namespace roomie
