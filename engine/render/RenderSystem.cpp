#include "engine/render/RenderSystem.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace roomie {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

// The returned reference is to frame_, which the next call overwrites. The frames count goes up
// per build, drawn or not.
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
        // Widened before multiplying, so many instances do not overflow an int: 36 indices in 100
        // instances are 12 * 100 = 1200 triangles.
        for (const auto* batches : {&c.opaqueBatches, &c.transparentBatches})
            for (const MeshBatch& b : *batches) stats_.triangles += static_cast<long long>(b.submesh.indexCount / 3) * b.instanceCount;
    }
    // Two triangles per quad, after the loop so that the overlay and all cameras are in the sum.
    stats_.triangles += 2LL * stats_.quads;
    ++stats_.frames;
    return frame_;
}

void RenderSystem::OnRender() {
    if (!backend_) return;
    backend_->Render(BuildFrame());
    drawnSincePrefetch_ = true;
}

void RenderSystem::OnSceneLoaded() {
    if (!backend_) return;
    prefetchDrawn();
    drawnSincePrefetch_ = false;
    lookAgain_ = true;
    trimAfterDraw_ = true;
}

// Renderers that the scene's Start made (tiles laid from templates) before its first frame is drawn.
void RenderSystem::OnAfterUpdate() {
    if (!lookAgain_) return;
    lookAgain_ = false;
    prefetchDrawn();
}

void RenderSystem::Prefetch(const std::shared_ptr<Texture>& picture) {
    if (!backend_ || !picture || picture->gpu || picture->prefetching()) return;
    picture->Prefetch();
    // Asked again because Prefetch may have started nothing; only decodes that exist need dropping
    // later.
    if (picture->prefetching()) prefetched_.push_back(picture);
}

void RenderSystem::prefetchDrawn() {
    for (const MeshRenderer* r : EnabledList<MeshRenderer>::All())
        for (const auto& m : r->materials)
            if (m) Prefetch(m->texture);
    for (const SpriteRenderer* r : EnabledList<SpriteRenderer>::All())
        if (r->sprite) Prefetch(r->sprite->texture);
}

void RenderSystem::OnFrameEnd() {
    if (drawnSincePrefetch_ && trimAfterDraw_) giveBackHeap();
    if (!drawnSincePrefetch_ || prefetched_.empty()) return;
    // What the first frame did not draw (out of view) goes back to its file.
    for (const auto& weak : prefetched_)
        if (auto t = weak.lock()) t->DropPrefetch();
    prefetched_.clear();
}

// The old scene's objects, its parses and the new scene's first uploads leave free memory in the
// heaps of every thread that took part (the driver's among them), which glibc keeps unless asked.
// Once per scene, after its first frame: a few milliseconds where a switch already costs more.
void RenderSystem::giveBackHeap() {
    trimAfterDraw_ = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Without a backend the render and prefetch hooks return early, so later calls are harmless.
void RenderSystem::OnQuit() { backend_.reset(); }

}  // namespace roomie
