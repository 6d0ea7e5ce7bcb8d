#pragma once
// Whether a world point shows in the main camera's view, give or take a margin (a fraction of the
// screen's width and height past each edge). With no main camera everything counts as in view:
// nothing is called back from a sight that does not exist.
#include "engine/core/Math.h"

namespace roomie {

class CameraView {
public:
    CameraView() = delete;
    static bool Contains(Vector3 world, float margin);
};

}  // namespace roomie
