#include "engine/render/RenderSystem.h"

#include "engine/core/World.h"

namespace roomie {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

const FrameData& RenderSystem::BuildFrame() {
    builder_.Build(World::Current(), frame_, overlay_);
    stats_.drawCalls = frame_.drawCalls();
    stats_.meshDraws = 0;
    stats_.quads = frame_.overlay.quadCount();
    stats_.triangles = 0;
    for (int i = 0; i < frame_.cameraCount; ++i) {
        const CameraPass& c = frame_.cameras[i];
        stats_.meshDraws += static_cast<int>(c.opaqueBatches.size() + c.transparentBatches.size());
        stats_.quads += c.sprites.quadCount() + c.shadows.quadCount() + c.particles.quadCount();
        for (const auto* batches : {&c.opaqueBatches, &c.transparentBatches})
            for (const MeshBatch& b : *batches) stats_.triangles += static_cast<long long>(b.submesh.indexCount / 3) * b.instanceCount;
    }
    stats_.triangles += 2LL * stats_.quads;
    ++stats_.frames;
    return frame_;
}

void RenderSystem::OnRender() {
    if (!backend_) return;
    backend_->Render(BuildFrame());
}

void RenderSystem::OnQuit() { backend_.reset(); }

}  // namespace roomie
