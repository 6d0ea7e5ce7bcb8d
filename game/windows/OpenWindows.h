#pragma once
// Whether any of the scene's windows is open, asked every frame without walking the tree: the
// windows are found once, when the scene has started, and only their handles are read after that.
#include <vector>

#include "engine/core/Handle.h"

namespace roomie {

class GUIWindow;

class OpenWindows {
public:
    // Finds the windows of the loaded scenes, open or closed. Call it from a Start hook.
    void Collect();
    bool AnyOpen() const;

private:
    std::vector<Ref<GUIWindow>> windows_;
};

}  // namespace roomie
