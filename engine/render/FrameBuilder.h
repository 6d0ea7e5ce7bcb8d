#pragma once
// Fills a FrameData once per frame from the enabled cameras, lights and renderers (each type keeps
// its own list, so no tree is walked): lights, then per camera (in depth order)
// its visible meshes (opaque; transparent back to front), blob shadows, and sprites and world text
// by sorting order; then the UI overlay.
#include <memory>
#include <vector>

#include "engine/render/FrameData.h"

namespace roomie {

class Camera;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class Light;
class OverlaySource;
class ParticleSystem;
class Texture;
class World;

class FrameBuilder {
public:
    FrameBuilder();
    ~FrameBuilder();
    void Build(World& world, FrameData& out, OverlaySource* overlay);

private:
    struct SpriteItem {
        int order = 0;
        float depth = 0;
        int sequence = 0;  // order gathered: ties keep it
        const SpriteRenderer* sprite = nullptr;
        const TextMesh* text = nullptr;
    };
    void gather(World& world);
    void addLights(FrameData& out) const;
    void buildCamera(const Camera& camera, CameraPass& pass);
    void addMeshes(const Matrix4& viewProj, CameraPass& pass);
    void batchMeshes(CameraPass& pass);
    void addShadows(CameraPass& pass) const;
    void addBlob(QuadBatcher& out, Vector3 centre, float half, Color color) const;
    void addSprites(const Camera& camera, CameraPass& pass);
    static void emitSprite(const SpriteRenderer& s, QuadBatcher& out);
    static void emitText(const TextMesh& t, const Camera& camera, QuadBatcher& out);

    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<TextMesh*> texts_;
    std::vector<Light*> lights_;
    std::vector<SpriteItem> items_;
    std::vector<int> groupOf_;  // batch of each opaque draw, while batching
    std::shared_ptr<Texture> blob_;
    const ParticleSystem* particles_ = nullptr;  // of the world being built
    unsigned frame_ = 0;                          // the number of the frame being built
};

}  // namespace roomie
