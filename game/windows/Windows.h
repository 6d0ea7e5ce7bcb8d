#pragma once
// Finds a window by its type, also while it is closed (inactive). The scene holds one window of
// each type the game asks for; a missing one is logged and the caller does not go on.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace roomie {

class Windows {
public:
    template <class T>
    static T* GetWindow() {
        T* window = World::FindObjectOfType<T>(true);
        if (!window) Log::Error(std::string("no window of type ") + T::ReflectName() + " among the loaded objects");
        return window;
    }
};

}  // namespace roomie
