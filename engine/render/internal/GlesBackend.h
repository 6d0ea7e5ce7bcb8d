#pragma once
// OpenGL ES 3.0 drawing of a built frame. The frame goes into an off-screen (multisampled)
// framebuffer that is resolved and shown with `present`; the resolved copy stays until the next
// frame, so a screenshot between frames reads exactly what the window shows. Create it with the
// window's GL context current; destroy it before the context.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

#include "engine/render/internal/GlesProgram.h"
#include "engine/render/internal/MeshPrograms.h"
#include "engine/render/RenderBackend.h"

namespace roomie {

class Material;
class Texture;
class Mesh;
struct CameraPass;
struct MeshBatch;
struct ParticleBatch;
struct QuadVertex;
class QuadBatcher;

class GlesBackend : public RenderBackend {
public:
    struct Options {
        int msaaSamples = 4;             // 0: no multisampling
        std::function<void()> present;   // shows the default framebuffer (swap buffers)
        std::string programCacheDir;     // linked programs kept between starts; empty: none
        // Samples of the window's own framebuffer when it has a depth buffer to draw with; -1 when
        // it has none. While the wanted samples match, frames go straight into it: no off-screen
        // target, resolve or blit.
        int windowSamples = -1;
    };

    static std::unique_ptr<GlesBackend> Create(Options options, std::string& error);
    // Whether the current context's renderer rasterizes on the CPU (llvmpipe, softpipe).
    static bool CurrentRastersOnCpu();
    ~GlesBackend() override;

    void Render(const FrameData& frame) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    // GL draw calls issued by the last frame.
    int lastDrawCalls() const { return drawCalls_; }
    // Multisampling of the off-screen target (0, 2 or 4; at most what the GPU offers), from the
    // next frame on.
    void SetSamples(int samples);
    int samples() const { return wantedSamples_; }
    // llvmpipe or softpipe: every pixel and sample is shaded by the CPU.
    bool rastersOnCpu() const { return rastersOnCpu_; }
    // True while a backend holds a live context (GPU objects of assets are freed only then).
    static bool ContextAlive();
    // Counts contexts: GPU objects made in an earlier one are remade, never used.
    static unsigned ContextGeneration();

private:
    // What every mesh program of a camera pass is given, whichever of them its materials need.
    struct PassUniforms {
        Matrix4 viewProj{1.0f};
        Vector3 ambientSky{0, 0, 0}, ambientGround{0, 0, 0}, cameraPosition{0, 0, 0};
        int lightCount = 0;
        int directionalCount = 0, pointCount = 0;  // the lights go directional, point, spot
        float position[gles::kMaxLights * 4] = {}, direction[gles::kMaxLights * 3] = {},
              cone[gles::kMaxLights * 2] = {}, color[gles::kMaxLights * 3] = {};
    };
    explicit GlesBackend(Options options);
    bool init(std::string& error);
    void ensureTargets(int width, int height);
    void releaseTargets();
    // `finest`: the picture's finest mip level the draws of this frame need.
    void bindTexture(const Texture* texture, int finest = 0);
    // What bindTexture would upload, without binding a picture the driver already holds as it is.
    void upload(const Texture* texture, int finest);
    // Binds the mesh's vertex array; true when each of its triangles has one normal.
    bool bindMesh(const Mesh& mesh);
    // The same answer, uploading (and binding) the mesh only when the driver lacks this revision.
    bool flatMesh(const Mesh& mesh);
    void drawCamera(const FrameData& frame, const CameraPass& pass);
    void setPassUniforms(const FrameData& frame, const CameraPass& pass, const Matrix4& viewProj);
    void packLights(const FrameData& frame);
    void prepare(const FrameData& frame);
    MeshPrograms::Variant* meshProgramFor(const Material& m, bool flat);  // null, logged once, when it fails
    bool useMeshProgram(const Material& m, bool flat);
    void drawBatch(const MeshBatch& b);
    void drawQuads(const QuadBatcher& quads, const float* viewProj);
    void drawOpaque(const CameraPass& pass);
    void drawTransparent(const CameraPass& pass, const Matrix4& viewProj);
    void drawParticleBatch(const ParticleBatch& b);
    void uploadQuads(const std::vector<QuadVertex>& vertices, int quadCount);
    // The frame's draws into the window's framebuffer or the off-screen target.
    void draw(const FrameData& frame, bool direct);
    void resolve(int width, int height);
    void present(bool direct);

    Options options_;
    MeshPrograms meshPrograms_;
    const MeshPrograms::Variant* meshProgram_ = nullptr;  // in use, or null after other programs
    PassUniforms pass_;
    unsigned passNumber_ = 0;    // counts camera passes, so each program learns a pass's uniforms once
    bool meshProgramFailed_ = false;
    bool initCompileReleased_ = false;  // the compiler the quad program woke at init is released
    GlesProgram quadProgram_;
    int quadViewProj_ = -1, quadTexture_ = -1;
    std::shared_ptr<Texture> white_;
    unsigned quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    unsigned instanceVbo_ = 0;  // this pass's model matrices
    int quadCapacity_ = 0;  // quads the index buffer covers
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    int samples_ = 0;         // of the targets in use
    int wantedSamples_ = 0;   // from the next frame
    int maxSamples_ = 0;
    bool rastersOnCpu_ = false;  // llvmpipe or softpipe: see drawOpaque
    int drawCalls_ = 0;
    unsigned frameNumber_ = 0;  // of the frame being drawn
    bool rendered_ = false;
    bool drawnDirect_ = false;              // the last frame went straight into the window
    const FrameData* lastFrame_ = nullptr;  // drawn again off-screen for a screenshot then
};

}  // namespace roomie
