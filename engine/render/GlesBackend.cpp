#include "engine/render/internal/GlesBackend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/FrameData.h"
#include "engine/render/internal/GlesShaders.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MipChain.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

namespace roomie {
namespace {

constexpr int kInitialQuads = 4096; // index buffer grows past this when needed
constexpr GLuint kModelAttribute = 3;   // first of the four columns of the per-instance model matrix
constexpr GLuint kNormalAttribute = 7;  // first of the three columns of the per-instance normal matrix
constexpr GLuint kColorAttribute = 10;  // per instance: colour, then emission
constexpr GLuint kEmissionAttribute = 11;
constexpr GLuint kInstanceAttributes = 9;
int gLiveBackends = 0;
unsigned gGeneration = 0;

// Deleting is for objects of the live context only; those of a closed one went with it.
bool ownedByLiveContext(const GpuResource& r) { return GlesBackend::ContextAlive() && r.context == gGeneration; }

struct GlTexture : GpuResource {
    GLuint id = 0;
    int width = 0, height = 0;
    int levels = 0;     // uploaded
    int finest = 0;     // the picture's mip level that the texture's level 0 holds
    bool chain = false; // the mip chain down to 1 x 1 is uploaded
    int sampling = -1;  // the texture's wrap, filter and mipmaps as last applied
    ~GlTexture() override {
        if (id && ownedByLiveContext(*this)) glDeleteTextures(1, &id);
    }
};

struct GlMesh : GpuResource {
    GLuint vao = 0, vbo = 0, ibo = 0;
    bool flat = false;  // of the uploaded revision
    ~GlMesh() override {
        if (!ownedByLiveContext(*this)) return;
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
    }
};

// Flat meshes are lit at their vertices (see GlesShaders.h).
bool eachTriangleHasOneNormal(const Mesh& mesh) {
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) return false;
        const Vector3 n = v[idx[i]].normal;
        if (v[idx[i + 1]].normal != n || v[idx[i + 2]].normal != n) return false;
    }
    return true;
}

int samplingKey(const Texture& t) {
    return static_cast<int>(t.wrapMode) | static_cast<int>(t.filterMode) << 2 | (t.mipmaps ? 1 : 0) << 4;
}

void applySampling(const Texture& t, int levels) {
    const bool mipmapped = t.mipmaps && levels > 1;
    const GLint wrap = t.wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const bool nearest = t.filterMode == TextureFilter::Nearest;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : (nearest ? GL_NEAREST : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? levels - 1 : 0);
}

constexpr int kClearRows = 64;  // rows of a rebuilt picture's background sent at a time

// A picture made of parts (an atlas page) goes up part by part over its background, so the whole
// page never sits in CPU memory at once.
bool uploadParts(const Texture& t, GlTexture& gpu) {
    if (t.pixelsInMemory() || t.mipmaps || !t.madeOfParts()) return false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(t.width()) * kClearRows * 4);
    for (std::size_t i = 0; i < clear.size(); i += 4) std::memcpy(&clear[i], t.clearPixel(), 4);
    for (int y = 0; y < t.height(); y += kClearRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, t.width(), std::min(kClearRows, t.height() - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
    const auto put = [](int x, int y, int w, int h, const std::uint8_t* rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    };
    // A first upload has everything in its patches; only a page lost with its context asks the
    // parts (reading their pictures again).
    if (t.patchesHoldAll())
        for (const Texture::Patch& p : t.patches()) put(p.x, p.y, p.w, p.h, p.rgba.data());
    else
        t.ForEachPart(put);
    gpu.width = t.width();
    gpu.height = t.height();
    gpu.levels = 1;
    gpu.finest = 0;
    gpu.chain = false;
    return true;
}

// The whole picture, and its mip chain when it has mipmaps, into the bound texture: the chain from
// level `finest` on (the finer levels are made, as the coarser ones come from them, but not sent).
void uploadLevels(const Texture& t, GlTexture& gpu, int finest) {
    if (uploadParts(t, gpu)) return;
    const auto& px = t.pixels();
    if (!t.mipmaps) finest = 0;
    finest = std::clamp(finest, 0, MipChain::LevelCount(t.width(), t.height()) - 1);
    gpu.width = t.width();
    gpu.height = t.height();
    gpu.levels = 0;
    gpu.finest = finest;
    gpu.chain = t.mipmaps;
    int w = t.width(), h = t.height(), level = 0;
    const auto put = [&](const std::uint8_t* rgba) {
        if (level < finest) return;
        glTexImage2D(GL_TEXTURE_2D, level - finest, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++gpu.levels;
    };
    put(px.data());
    if (!t.mipmaps) return;
    std::vector<std::uint8_t> above, below;
    const std::uint8_t* from = px.data();
    while (MipChain::Halve(w, h, from, below)) {
        ++level;
        put(below.data());
        above.swap(below);
        from = above.data();
    }
}

}  // namespace

bool GlesBackend::ContextAlive() { return gLiveBackends > 0; }
unsigned GlesBackend::ContextGeneration() { return gGeneration; }

GlesBackend::GlesBackend(Options options) : options_(std::move(options)) {}

std::unique_ptr<GlesBackend> GlesBackend::Create(Options options, std::string& error) {
    std::unique_ptr<GlesBackend> b(new GlesBackend(std::move(options)));
    ++gLiveBackends;
    ++gGeneration;
    if (!b->init(error)) return nullptr;
    return b;
}

bool GlesBackend::CurrentRastersOnCpu() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

GlesBackend::~GlesBackend() {
    releaseTargets();
    white_.reset();
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadIbo_) glDeleteBuffers(1, &quadIbo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    --gLiveBackends;
}

bool GlesBackend::init(std::string& error) {
    const ProgramCache cache(options_.programCacheDir);
    if (!quadProgram_.Build(gles::kQuadVertex, gles::kQuadFragment, error, &cache, "quad")) return false;
    meshPrograms_.KeepIn(options_.programCacheDir);
    // The other mesh programs come as frames need them; this one shows now that the sources build.
    MeshPrograms::Kind unlit;
    unlit.lit = unlit.textured = false;
    if (!meshPrograms_.Get(unlit, error)) return false;
    quadViewProj_ = quadProgram_.Uniform("uViewProj");
    quadTexture_ = quadProgram_.Uniform("uTexture");
    white_ = std::make_shared<Texture>(1, 1, Color(1, 1, 1, 1));
    white_->mipmaps = false;

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &quadIbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, field)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glBindVertexArray(0);

    rastersOnCpu_ = CurrentRastersOnCpu();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    maxSamples_ = static_cast<int>(maxSamples);
    samples_ = wantedSamples_ = std::clamp(options_.msaaSamples, 0, maxSamples_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL ES set-up failed";
        return false;
    }
    return true;
}

void GlesBackend::releaseTargets() {
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
    if (resolveDepth_) glDeleteRenderbuffers(1, &resolveDepth_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = resolveFbo_ = resolveColor_ = resolveDepth_ = 0;
    targetWidth_ = targetHeight_ = 0;
}

void GlesBackend::SetSamples(int samples) { wantedSamples_ = std::clamp(samples, 0, maxSamples_); }

void GlesBackend::ensureTargets(int width, int height) {
    if (width == targetWidth_ && height == targetHeight_ && resolveFbo_) return;
    releaseTargets();
    targetWidth_ = width;
    targetHeight_ = height;
    auto makeTarget = [&](GLuint& fbo, GLuint& color, GLuint& depth, int samples, bool withDepth) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (withDepth) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            // Depth alone: nothing draws with a stencil, and without one llvmpipe's depth test is
            // cheaper (a frame about 4% faster here).
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("the off-screen framebuffer is incomplete");
    };
    // With multisampling the frame is drawn in the multisampled target and only its colours are
    // resolved, so the resolve target needs no depth of its own.
    if (samples_ > 0) makeTarget(msaaFbo_, msaaColor_, msaaDepth_, samples_, true);
    makeTarget(resolveFbo_, resolveColor_, resolveDepth_, 0, samples_ == 0);
}

void GlesBackend::bindTexture(const Texture* texture, int finest) {
    const Texture& t = texture && texture->width() > 0 ? *texture : *white_;
    auto* gpu = static_cast<GlTexture*>(t.gpu.get());
    if (!gpu || gpu->context != gGeneration) {
        t.gpu = std::make_unique<GlTexture>();
        gpu = static_cast<GlTexture*>(t.gpu.get());
        gpu->context = gGeneration;
        glGenTextures(1, &gpu->id);
        gpu->revision = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    // A draw that comes closer than the uploaded levels reach sends the picture again from finer.
    const bool finer = finest < gpu->finest;
    if (gpu->revision == t.revision() && !finer) {
        // Settings changed at run time (the console, a behaviour) apply without a new upload,
        // unless mipmaps are asked of a picture uploaded without its chain.
        if (gpu->sampling != samplingKey(t)) {
            if (t.mipmaps && !gpu->chain && (t.width() > 1 || t.height() > 1)) uploadLevels(t, *gpu, finest);
            applySampling(t, gpu->levels);
            gpu->sampling = samplingKey(t);
            t.ReleasePixels();
        }
        return;
    }
    const bool whole = gpu->width != t.width() || gpu->height != t.height() || gpu->revision == 0 || gpu->chain || finer;
    if (whole) {
        uploadLevels(t, *gpu, finest);
    } else if (!t.patches().empty()) {
        for (const Texture::Patch& p : t.patches())
            glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.w, p.h, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    } else if (t.dirtyRowMax() >= t.dirtyRowMin()) {
        const int y0 = t.dirtyRowMin(), rows = t.dirtyRowMax() - y0 + 1;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, t.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        t.pixels().data() + static_cast<std::size_t>(y0) * t.width() * 4);
    }
    applySampling(t, gpu->levels);
    gpu->sampling = samplingKey(t);
    t.ClearPatches();
    t.ClearDirty();
    gpu->revision = t.revision();
    // The driver holds the picture now; a file or the atlas gives it back should it be needed.
    t.ReleasePixels();
}

bool GlesBackend::bindMesh(const Mesh& mesh) {
    auto* gpu = static_cast<GlMesh*>(mesh.gpu.get());
    if (!gpu || gpu->context != gGeneration) {
        mesh.gpu = std::make_unique<GlMesh>();
        gpu = static_cast<GlMesh*>(mesh.gpu.get());
        gpu->context = gGeneration;
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vbo);
        glGenBuffers(1, &gpu->ibo);
        glBindVertexArray(gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        for (GLuint a = 0; a < kInstanceAttributes; ++a) {
            glEnableVertexAttribArray(kModelAttribute + a);
            glVertexAttribDivisor(kModelAttribute + a, 1);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
    } else {
        glBindVertexArray(gpu->vao);
    }
    if (gpu->revision == mesh.revision()) return gpu->flat;
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu->revision = mesh.revision();
    gpu->flat = eachTriangleHasOneNormal(mesh);
    return gpu->flat;
}

void GlesBackend::upload(const Texture* texture, int finest) {
    const Texture& t = texture && texture->width() > 0 ? *texture : *white_;
    const auto* gpu = static_cast<const GlTexture*>(t.gpu.get());
    if (gpu && gpu->context == gGeneration && gpu->revision == t.revision() && gpu->sampling == samplingKey(t) &&
        finest >= gpu->finest)
        return;
    bindTexture(texture, finest);
}

bool GlesBackend::flatMesh(const Mesh& mesh) {
    const auto* gpu = static_cast<const GlMesh*>(mesh.gpu.get());
    if (gpu && gpu->context == gGeneration && gpu->revision == mesh.revision()) return gpu->flat;
    return bindMesh(mesh);
}

void GlesBackend::Render(const FrameData& frame) {
    if (wantedSamples_ != samples_) {
        // Changed between frames: the last frame's picture stays readable until this one replaces it.
        samples_ = wantedSamples_;
        releaseTargets();
    }
    // The window's own framebuffer has the samples wanted: the off-screen targets are not needed.
    const bool direct = samples_ == options_.windowSamples;
    if (direct && resolveFbo_) releaseTargets();
    draw(frame, direct);
    if (!direct) resolve(targetWidth_, targetHeight_);
    present(direct);
    rendered_ = true;
    drawnDirect_ = direct;
    lastFrame_ = &frame;
}

void GlesBackend::draw(const FrameData& frame, bool direct) {
    drawCalls_ = 0;
    frameNumber_ = frame.number;
    const int w = std::max(frame.width, 1), h = std::max(frame.height, 1);
    if (!direct) ensureTargets(w, h);
    packLights(frame);
    prepare(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : samples_ > 0 ? msaaFbo_ : resolveFbo_);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // A first camera that clears the whole target makes clearing it here a second, wasted pass.
    const Rect* first = frame.cameraCount > 0 && frame.cameras[0].clearColor ? &frame.cameras[0].viewport : nullptr;
    if (!first || first->x > 0 || first->y > 0 || first->width < w || first->height < h) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (int i = 0; i < frame.cameraCount; ++i) drawCamera(frame, frame.cameras[i]);
    // The UI: pixels, origin bottom-left, over everything.
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const Matrix4 pixels = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
    drawQuads(frame.overlay, &pixels[0][0]);
}

void GlesBackend::drawCamera(const FrameData& frame, const CameraPass& pass) {
    const Rect& v = pass.viewport;
    glViewport(static_cast<GLint>(v.x), static_cast<GLint>(v.y), static_cast<GLsizei>(v.width), static_cast<GLsizei>(v.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(v.x), static_cast<GLint>(v.y), static_cast<GLsizei>(v.width), static_cast<GLsizei>(v.height));
    glDepthMask(GL_TRUE);
    if (pass.clearColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Matrix4 viewProj = pass.projection * pass.view;
    setPassUniforms(frame, pass, viewProj);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.instances.size() * sizeof(MeshInstance)), pass.instances.data(),
                 GL_STREAM_DRAW);
    drawOpaque(pass);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    drawQuads(pass.shadows, &viewProj[0][0]);
    glDisable(GL_POLYGON_OFFSET_FILL);

    drawTransparent(pass, viewProj);
    glDisable(GL_CULL_FACE);
    drawQuads(pass.sprites, &viewProj[0][0]);
    glDepthMask(GL_TRUE);
}

void GlesBackend::setPassUniforms(const FrameData& frame, const CameraPass& pass, const Matrix4& viewProj) {
    ++passNumber_;
    meshProgram_ = nullptr;
    pass_.viewProj = viewProj;
    pass_.ambientSky = Vector3(frame.ambientSky);
    pass_.ambientGround = Vector3(frame.ambientGround);
    pass_.cameraPosition = pass.position;
}

// The frame's lights in the shape the mesh programs take (see GlesShaders.h): by kind, directional
// ones as the direction towards them.
void GlesBackend::packLights(const FrameData& frame) {
    const int count = std::min(static_cast<int>(frame.lights.size()), gles::kMaxLights);
    int n = 0;
    for (const LightType kind : {LightType::Directional, LightType::Point, LightType::Spot}) {
        for (int i = 0; i < count; ++i) {
            const LightData& l = frame.lights[i];
            if (l.type != static_cast<int>(kind)) continue;
            const float length = glm::length(l.direction);
            const Vector3 axis = length > 0 ? l.direction / length : Vector3(0, 0, 1);
            const bool directional = kind == LightType::Directional;
            const Vector3 at = directional ? -axis : l.position;
            const float p[4] = {at.x, at.y, at.z, directional ? 0.0f : 1 / l.range};
            std::memcpy(&pass_.position[n * 4], p, sizeof(p));
            std::memcpy(&pass_.direction[n * 3], &axis[0], 12);
            pass_.cone[n * 2] = l.cosOuter;
            pass_.cone[n * 2 + 1] = l.cosInner;
            std::memcpy(&pass_.color[n * 3], &l.color[0], 12);
            ++n;
        }
        if (kind == LightType::Directional) pass_.directionalCount = n;
        if (kind == LightType::Point) pass_.pointCount = n - pass_.directionalCount;
    }
    pass_.lightCount = n;
}

// Before anything is drawn: the programs this frame's meshes need, then every picture it shows, so
// the memory that only building and uploading need is given back before the draws take driver
// memory of their own (llvmpipe compiles its shader variants at the first draws), not on top of it.
// Once the programs are built the driver may free its compiler (Mesa's built-in functions alone are
// several MiB; a later program brings it back for a while); an uploaded picture drops its CPU copy,
// an atlas page the patches it waited to send.
void GlesBackend::prepare(const FrameData& frame) {
    const std::size_t had = meshPrograms_.size();
    for (int i = 0; i < frame.cameraCount; ++i)
        for (const auto* batches : {&frame.cameras[i].opaqueBatches, &frame.cameras[i].transparentBatches})
            for (const MeshBatch& b : *batches) meshProgramFor(*b.material, flatMesh(*b.mesh));
    if (meshPrograms_.size() != had || !initCompileReleased_) glReleaseShaderCompiler();
    initCompileReleased_ = true;
    for (int i = 0; i < frame.cameraCount; ++i) {
        const CameraPass& pass = frame.cameras[i];
        for (const auto* batches : {&pass.opaqueBatches, &pass.transparentBatches})
            for (const MeshBatch& b : *batches)
                if (const Texture* t = b.material->texture.get()) upload(t, t->finestLevel(frameNumber_));
        for (const auto* quads : {&pass.shadows, &pass.sprites})
            for (const QuadBatch& b : quads->batches()) upload(b.texture, 0);
        for (const ParticleBatch& b : pass.particles.batches()) upload(b.texture, 0);
    }
    for (const QuadBatch& b : frame.overlay.batches()) upload(b.texture, 0);
}

MeshPrograms::Variant* GlesBackend::meshProgramFor(const Material& m, bool flat) {
    MeshPrograms::Kind kind;
    kind.lights = pass_.lightCount;
    kind.directional = pass_.directionalCount;
    kind.points = pass_.pointCount;
    kind.lit = m.lit;
    kind.textured = m.texture && m.texture->width() > 0;
    kind.flat = flat;
    std::string error;
    MeshPrograms::Variant* v = meshPrograms_.Get(kind, error);
    if (!v && !meshProgramFailed_) {
        Log::Error(error);
        meshProgramFailed_ = true;
    }
    return v;
}

// Binds the program the material needs and hands it this pass's uniforms if it lacks them.
bool GlesBackend::useMeshProgram(const Material& m, bool flat) {
    MeshPrograms::Variant* v = meshProgramFor(m, flat);
    if (!v) return false;
    if (v != meshProgram_) {
        v->program.Use();
        meshProgram_ = v;
    }
    if (v->passUploaded == passNumber_) return true;
    v->passUploaded = passNumber_;
    glUniformMatrix4fv(v->viewProj, 1, GL_FALSE, &pass_.viewProj[0][0]);
    if (!m.lit) return true;
    glUniform3fv(v->ambientSky, 1, &pass_.ambientSky[0]);
    glUniform3fv(v->ambientGround, 1, &pass_.ambientGround[0]);
    glUniform3fv(v->cameraPosition, 1, &pass_.cameraPosition[0]);
    if (pass_.lightCount == 0) return true;
    glUniform4fv(v->lightPosition, pass_.lightCount, pass_.position);
    glUniform3fv(v->lightDirection, pass_.lightCount, pass_.direction);
    glUniform2fv(v->lightCone, pass_.lightCount, pass_.cone);
    glUniform3fv(v->lightColor, pass_.lightCount, pass_.color);
    return true;
}

void GlesBackend::drawBatch(const MeshBatch& b) {
    const Material& m = *b.material;
    if (!useMeshProgram(m, bindMesh(*b.mesh))) return;
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(b.mirrored ? GL_CW : GL_CCW);
    }
    const float uv[4] = {m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y};
    glUniform4fv(meshProgram_->uvTransform, 1, uv);
    bindTexture(m.texture.get(), m.texture ? m.texture->finestLevel(frameNumber_) : 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::uintptr_t base = static_cast<std::uintptr_t>(b.firstInstance) * sizeof(MeshInstance);
    for (GLuint col = 0; col < 4; ++col)
        glVertexAttribPointer(kModelAttribute + col, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, model) + col * sizeof(Vector4)));
    for (GLuint col = 0; col < 3; ++col)
        glVertexAttribPointer(kNormalAttribute + col, 3, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, normal) + col * sizeof(Vector4)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kEmissionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<void*>(base + offsetof(MeshInstance, emission)));
    glDrawElementsInstanced(GL_TRIANGLES, b.submesh.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.submesh.firstIndex) * sizeof(std::uint32_t)),
                            b.instanceCount);
    ++drawCalls_;
}

// A renderer that rasterizes on the CPU (llvmpipe) sorts a frame's triangles into screen tiles on
// this thread and starts its rasterizer threads only at a flush, so one flush a quarter of the way
// through the opaque triangles (the nearest meshes) lets them shade while the rest is sorted: a
// twentieth of the frame at 4x multisampling here. Each flush costs the target a store and a load,
// so there is one. A GPU gains nothing from it, and a tiling one would pay that store and load.
void GlesBackend::drawOpaque(const CameraPass& pass) {
    long total = 0;
    if (rastersOnCpu_)
        for (const MeshBatch& b : pass.opaqueBatches) total += static_cast<long>(b.submesh.indexCount) * b.instanceCount;
    long sent = 0;
    bool kicked = !rastersOnCpu_;
    for (const MeshBatch& b : pass.opaqueBatches) {
        drawBatch(b);
        if (kicked) continue;
        sent += static_cast<long>(b.submesh.indexCount) * b.instanceCount;
        if (sent * 4 >= total) {
            glFlush();
            kicked = true;
        }
    }
}

// The transparent meshes far to near, then the particles far to near. Particles go last: a big flat
// transparent mesh (a rug) sorts by its middle and would paint over a cloud standing on it.
void GlesBackend::drawTransparent(const CameraPass& pass, const Matrix4& viewProj) {
    for (const MeshBatch& b : pass.transparentBatches) drawBatch(b);
    const auto& particles = pass.particles.batches();
    if (particles.empty()) return;
    quadProgram_.Use();
    meshProgram_ = nullptr;
    glUniformMatrix4fv(quadViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glUniform1i(quadTexture_, 0);
    glDisable(GL_CULL_FACE);
    uploadQuads(pass.particles.vertices(), pass.particles.quadCount());
    for (const ParticleBatch& b : particles) drawParticleBatch(b);
    glBindVertexArray(0);
}

void GlesBackend::drawParticleBatch(const ParticleBatch& b) {
    const bool additive = b.blend == ParticleBlend::Additive;
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    bindTexture(b.texture);
    glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ++drawCalls_;
}

void GlesBackend::drawQuads(const QuadBatcher& quads, const float* viewProj) {
    if (quads.batches().empty()) return;
    quadProgram_.Use();
    meshProgram_ = nullptr;
    glUniformMatrix4fv(quadViewProj_, 1, GL_FALSE, viewProj);
    glUniform1i(quadTexture_, 0);
    uploadQuads(quads.vertices(), quads.quadCount());
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const QuadBatch& b : quads.batches()) {
        bindTexture(b.texture);
        glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

// Leaves the quad vertex array bound with these vertices and enough indices for them.
void GlesBackend::uploadQuads(const std::vector<QuadVertex>& v, int quadCount) {
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(QuadVertex)), v.data(), GL_STREAM_DRAW);
    if (quadCount > quadCapacity_) {
        quadCapacity_ = std::max(kInitialQuads, quadCount * 2);
        std::vector<std::uint32_t> idx(static_cast<std::size_t>(quadCapacity_) * 6);
        for (int q = 0; q < quadCapacity_; ++q) {
            const std::uint32_t b = static_cast<std::uint32_t>(q) * 4;
            const std::uint32_t six[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::memcpy(&idx[static_cast<std::size_t>(q) * 6], six, sizeof(six));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                     GL_STATIC_DRAW);
    }
}

// Multisampled frames resolve into the plain target, which screenshots read.
void GlesBackend::resolve(int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlesBackend::present(bool direct) {
    if (!direct) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, targetWidth_, targetHeight_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (options_.present) options_.present();
}

bool GlesBackend::Screenshot(const std::string& path, std::string& error) {
    if (!rendered_) {
        error = "no frame has been rendered yet";
        return false;
    }
    // A frame drawn into the window was swapped away: it is drawn again off-screen, the same
    // draws at the same samples, and the targets go again after the read.
    const bool redraw = drawnDirect_ && lastFrame_;
    if (redraw) {
        draw(*lastFrame_, false);
        resolve(targetWidth_, targetHeight_);
    }
    const int w = targetWidth_, h = targetHeight_;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (redraw) releaseTargets();
    // GL reads bottom-up; PNG starts at the top. The frame is opaque whatever the blending left.
    std::vector<std::uint8_t> png(rows.size());
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(&png[(h - 1 - y) * stride], &rows[y * stride], stride);
    for (std::size_t i = 3; i < png.size(); i += 4) png[i] = 255;
    return PngFile::Write(path, w, h, png.data(), error);
}

}  // namespace roomie
