#pragma once
// Draws the world after LateUpdate: builds the frame on the CPU and hands it to the backend.
// Without a backend (headless) it does nothing at all.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"
#include "engine/render/RenderBackend.h"

namespace roomie {

class OverlaySource;
class Texture;

struct RenderStats {
    int drawCalls = 0;
    int meshDraws = 0;       // instanced mesh draw calls
    int quads = 0;
    long long triangles = 0; // of meshes and quads, every instance counted
    long long frames = 0;
};

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }
    // The UI registers itself here to draw on top of the cameras.
    void SetOverlay(OverlaySource* overlay) { overlay_ = overlay; }
    OverlaySource* overlay() const { return overlay_; }

    void OnRender() override;
    void OnFrameEnd() override;
    void OnQuit() override;
    // The pictures of the renderers a new scene starts with decode on workers while it starts.
    void OnSceneLoaded() override;
    void OnAfterUpdate() override;
    // Decodes a picture the next frame draws on a worker (with a window only: headless, nothing
    // would take it); one that frame did not draw after all is dropped again.
    void Prefetch(const std::shared_ptr<Texture>& picture);
    // Builds this frame's data without drawing (also used by OnRender).
    const FrameData& BuildFrame();
    const RenderStats& stats() const { return stats_; }

private:
    void prefetchDrawn();
    void giveBackHeap();

    std::unique_ptr<RenderBackend> backend_;
    OverlaySource* overlay_ = nullptr;
    FrameBuilder builder_;
    FrameData frame_;
    RenderStats stats_;
    std::vector<std::weak_ptr<const Texture>> prefetched_;  // until a frame has been drawn
    bool drawnSincePrefetch_ = false;
    bool lookAgain_ = false;  // after the new scene's first Update
    bool trimAfterDraw_ = false;
};

}  // namespace roomie
