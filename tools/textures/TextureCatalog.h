#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace roomie {

// Every texture the game ships: its path under Textures/ and how to paint it.
class TextureCatalog {
public:
    struct Job {
        std::string path;
        std::function<Canvas()> paint;
    };

    static std::vector<Job> jobs();
};

} // namespace roomie
