#pragma once
// One frame as the backend draws it, built on the CPU from the scene: per camera its meshes and
// quads, then the screen-space UI. Reused from frame to frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleDrawList.h"
#include "engine/render/QuadBatcher.h"

namespace roomie {

class Material;

// One mesh draw while the frame is built; the matrices are the renderer's own (MeshRenderer::
// Placement), so sorting moves a few words, not a matrix.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    Submesh submesh;
    const Material* material = nullptr;
    const Matrix4* model = nullptr;
    const glm::mat3* normal = nullptr;  // the model's inverse transpose
    bool mirrored = false;  // negative scale: faces turn the other way
    float depth = 0;        // distance from the camera, for sorting
    int sequence = 0;       // order gathered: equal depths keep it
};

// What each instance of a batch hands the vertex shader: its model matrix and the matrix for its
// normals (inverse transpose, columns padded to four floats), worked out once on the CPU, and its
// material's colour and emission (w unused), so materials that differ only in those share a batch.
struct MeshInstance {
    Matrix4 model{1.0f};
    Vector4 normal[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Vector4 color{1, 1, 1, 1};
    Vector4 emission{0, 0, 0, 0};
};

// Draws of one mesh and submesh whose materials draw alike but for colour and emission (the same
// texture and texture transform, lighting and faces), sharing one instanced draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    Submesh submesh;
    const Material* material = nullptr;  // the first member's: what the others draw alike with
    bool mirrored = false;
    int firstInstance = 0;   // into CameraPass::instances
    int instanceCount = 0;
};

struct LightData {
    int type = 0;            // LightType
    Vector3 position{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 color{1, 1, 1};  // times intensity
    float range = 10;
    float cosOuter = 0, cosInner = 0;  // spot cone
};

struct CameraPass {
    Rect viewport{0, 0, 0, 0};  // pixels
    bool clearColor = true;
    Color background{0, 0, 0, 1};
    Matrix4 view{1.0f}, projection{1.0f};
    Vector3 position{0, 0, 0};
    std::vector<MeshDraw> opaque;        // near to far
    std::vector<MeshDraw> transparent;   // back to front
    // What is drawn: opaque draws grouped by mesh and material (groups in order of their nearest
    // member), then each transparent draw alone, in order.
    std::vector<MeshBatch> opaqueBatches;
    std::vector<MeshBatch> transparentBatches;
    std::vector<MeshInstance> instances; // of every batch, in batch order
    QuadBatcher shadows;
    QuadBatcher sprites;                // sprites and world text, in drawing order
    ParticleDrawList particles;         // one batch per emitter, far to near, after the transparent meshes
};

struct FrameData {
    unsigned number = 0;        // unique to each frame built: what textures key their noted mip levels by
    int width = 0, height = 0;  // pixels
    Color ambientSky{0.5f, 0.5f, 0.5f, 1}, ambientGround{0.3f, 0.3f, 0.3f, 1};
    std::vector<LightData> lights;
    std::vector<CameraPass> cameras;
    int cameraCount = 0;        // passes in use (the vector keeps spare ones)
    QuadBatcher overlay;        // screen-space UI, pixels

    int drawCalls() const;
};

}  // namespace roomie
