/*
 * Counts a frame's draw calls as one per batch, over the overlay and the passes in use; spare
 * passes may still hold old batches.
 */
#include "engine/render/FrameData.h"

namespace roomie {

int FrameData::drawCalls() const {
    int n = static_cast<int>(overlay.batches().size());
    for (int i = 0; i < cameraCount; ++i) {
        const CameraPass& c = cameras[i];
        n += static_cast<int>(c.opaqueBatches.size() + c.transparentBatches.size() + c.shadows.batches().size() +
                              c.sprites.batches().size() + c.particles.batches().size());
    }
    return n;
}

}  // namespace roomie
