#pragma once
// Draws the world after LateUpdate: builds the frame on the CPU and hands it to the backend.
// Without a backend (headless) it does nothing at all.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/FrameData.h"
#include "engine/render/RenderBackend.h"

namespace roomie {

class OverlaySource;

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
    void OnQuit() override;
    // Builds this frame's data without drawing (also used by OnRender).
    const FrameData& BuildFrame();
    const RenderStats& stats() const { return stats_; }

private:
    std::unique_ptr<RenderBackend> backend_;
    OverlaySource* overlay_ = nullptr;
    FrameBuilder builder_;
    FrameData frame_;
    RenderStats stats_;
};

}  // namespace roomie
