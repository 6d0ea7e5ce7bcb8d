/*
 * Holds the single process-wide set of hooks, created empty on the first call.
 */
#include "engine/platform/ConsoleHooks.h"

namespace roomie {

ConsoleHooks& ConsoleHooks::Get() {
    static ConsoleHooks hooks;
    return hooks;
}

}  // namespace roomie
