/*
 * Turns the enabled components of one world into the draw lists of a FrameData. Build first
 * gathers and orders the components, then writes the lights, then fills one pass per camera, and
 * last lets the overlay source add its quads. Within a pass the view, projection, viewport and
 * position come first, because culling, level choice and sorting read them. Mesh draws are culled,
 * sorted and then packed into instanced batches, while shadows, sprites and text become quads. The
 * member vectors and the passes are reused between frames, so each step clears its own output
 * before filling it.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphEmitter.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlaySource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureDetail.h"

namespace roomie {
namespace {

constexpr int kMaxLights = 8;            // the shader's light slots
std::atomic<unsigned> gFrames{0};        // frames built by any builder: textures key their noted levels by it
constexpr int kBlobSide = 64;            // pixels of the blob shadow picture
constexpr float kShadowLift = 0.005f;    // world units above the floor, against z-fighting
constexpr float kShadowFadeHeights = 3;  // a caster this many widths above the floor casts nothing

// A white disc whose alpha fades from the centre to nothing at the rim; the colour given to each
// quad tints it.
std::shared_ptr<Texture> makeBlob() {
    auto t = std::make_shared<Texture>(kBlobSide, kBlobSide, Color(1, 1, 1, 0));
    t->wrapMode = TextureWrap::Clamp;
    for (int y = 0; y < kBlobSide; ++y)
        for (int x = 0; x < kBlobSide; ++x) {
            // Pixel centres mapped to -1..1: column 0 lands at -0.984 and column 63 at 0.984, so
            // the disc is symmetric.
            const float dx = (x + 0.5f) / kBlobSide * 2 - 1, dy = (y + 0.5f) / kBlobSide * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1 - d, 0.0f, 1.0f);
            // Smoothstep: halfway out, a = 0.5 gives 0.25 * 2 = 0.5, and the slope is zero at both
            // centre and rim, so no edge shows.
            t->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
        }
    return t;
}

// Gribb-Hartmann planes of a view-projection matrix, normalised: a sphere is inside when
// dot(plane, centre) + w >= -radius for all six. Worked out once per camera, not per mesh.
struct Frustum {
    Vector4 planes[6];
    int count = 0;

    explicit Frustum(const Matrix4& vp) {
        // glm stores columns, so the transpose makes m[0] to m[3] the matrix's rows. Each plane is
        // the last row plus or minus another, from the clip rule -w <= x, y, z <= w.
        const glm::mat4 m = glm::transpose(vp);
        const Vector4 rows[4] = {m[0], m[1], m[2], m[3]};
        const Vector4 all[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
        for (const Vector4& p : all) {
            const float len = glm::length(Vector3(p));
            // A plane without a direction cannot be normalised and is left out; the test then
            // merely rejects less.
            if (len > 0) planes[count++] = p / len;
        }
    }

    bool sees(Vector3 centre, float radius) const {
        // A sphere that straddles a plane counts as seen, so the test may keep a mesh that is just
        // out of view but does not drop a visible one.
        for (int i = 0; i < count; ++i)
            if (glm::dot(Vector3(planes[i]), centre) + planes[i].w < -radius) return false;
        return true;
    }
};

Vector3 rgb(Color c, float intensity) { return Vector3(c) * intensity; }

// The enabled T of this world, in hierarchy order.
template <class T>
void enabledIn(const World& world, std::vector<T*>& out) {
    out.clear();
    // The list spans worlds, hence the filter.
    for (T* t : EnabledList<T>::InHierarchyOrder())
        if (&t->object().world() == &world) out.push_back(t);
}

// A stable insertion sort: the lists it orders are short, and std::stable_sort takes a scratch
// buffer from the heap every frame.
template <class T, class Less>
void insertionSort(std::vector<T>& v, Less less) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        T x = v[i];
        std::size_t j = i;
        // Only strictly smaller items move ahead, so equal ones keep their order. The cost grows
        // with the square of the length when the input is badly out of order.
        for (; j > 0 && less(x, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

}  // namespace

FrameBuilder::FrameBuilder() = default;
FrameBuilder::~FrameBuilder() = default;

void FrameBuilder::gather(World& world) {
    enabledIn(world, meshes_);
    enabledIn(world, sprites_);
    enabledIn(world, texts_);
    enabledIn(world, cameras_);
    // Cameras of equal depth stay in hierarchy order.
    insertionSort(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Directional lights first: they matter everywhere.
    enabledIn(world, lights_);
    insertionSort(lights_, [](const Light* a, const Light* b) {
        return a->type == LightType::Directional && b->type != LightType::Directional;
    });
}

void FrameBuilder::Build(World& world, FrameData& out, OverlaySource* overlay) {
    gather(world);
    // One number goes both to the frame and to the mip levels noted while building it, so the two
    // can be matched. It must be set before any camera is built.
    out.number = frame_ = ++gFrames;
    particles_ = world.GetSystem<ParticleSystem>();
    const ScreenState& screen = world.screen();
    out.width = screen.width;
    out.height = screen.height;
    const RenderSettings& settings = RenderSettings::Active();
    out.ambientSky = settings.ambientLight;
    out.ambientGround = settings.ambientGround;
    addLights(out);
    // The vector grows but does not shrink, so spare passes keep their buffers when a camera is
    // switched off; readers must stop at cameraCount.
    if (out.cameras.size() < cameras_.size()) out.cameras.resize(cameras_.size());
    out.cameraCount = static_cast<int>(cameras_.size());
    for (std::size_t i = 0; i < cameras_.size(); ++i) buildCamera(*cameras_[i], out.cameras[i]);
    // Cleared even without a source, or the last frame's interface would stay on screen.
    out.overlay.Clear();
    if (overlay) overlay->EmitOverlay(out.overlay, screen);
}

void FrameBuilder::addLights(FrameData& out) const {
    out.lights.clear();
    for (const Light* l : lights_) {
        // Lights past the eighth are dropped. As gather puts directional ones first, those lost
        // are point or spot lights unless more than eight are directional.
        if (static_cast<int>(out.lights.size()) >= kMaxLights) break;
        LightData d;
        d.type = static_cast<int>(l->type);
        d.position = l->transform().position();
        d.direction = l->transform().forward();
        d.color = rgb(l->color, l->intensity);
        d.range = std::max(l->range, 1e-3f);
        // A spotAngle of 60 gives a half angle of 30 degrees: cosOuter is 0.866 and cosInner, at
        // 24 degrees, 0.914. The inner cosine is the larger one. The clamp keeps the half angle
        // below 90 degrees.
        const float half = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * math::kDeg2Rad;
        d.cosOuter = std::cos(half);
        d.cosInner = std::cos(half * 0.8f);  // a soft rim over the outer fifth of the cone
        out.lights.push_back(d);
    }
}

// The order matters: the add steps read the viewport, matrices and position stored in the pass at
// the top.
void FrameBuilder::buildCamera(const Camera& camera, CameraPass& pass) {
    pass.viewport = camera.pixelRect();
    pass.clearColor = camera.clearColor;
    pass.background = camera.backgroundColor;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.position = camera.transform().position();
    addMeshes(pass.projection * pass.view, pass);
    addShadows(pass);
    addSprites(camera, pass);
    if (particles_) particles_->Draw(pass.view, pass.position, pass.particles);
    else pass.particles.Clear();
}

void FrameBuilder::addMeshes(const Matrix4& viewProj, CameraPass& pass) {
    pass.opaque.clear();
    pass.transparent.clear();
    static const Material plain;  // what a renderer without materials shows: lit white
    // Pixels per world unit at a clip-space w of 1 (perspective: divide by w; orthographic: w is 1).
    const float pixelsPerUnit = std::abs(pass.projection[1][1]) * pass.viewport.height * 0.5f;
    // A perspective matrix has 0 in this corner and an orthographic one has 1.
    const bool orthographic = pass.projection[3][3] == 1.0f;
    const TextureDetail::View detail = TextureDetail::Of(pass.projection, pass.viewport);
    const Frustum frustum(viewProj);
    for (const MeshRenderer* r : meshes_) {
        const MeshRenderer::Placement& at = r->placement();
        const Matrix4& model = at.model;
        const Vector3 centre = at.centre;
        const float radius = at.radius;
        if (!frustum.sees(centre, radius)) continue;
        const float w = orthographic ? 1 : (viewProj * Vector4(centre, 1)).w;
        // At a vertical view of 60 degrees and 1080 pixels, pixelsPerUnit is about 935, so a
        // radius of 1 at w = 10 covers 93.5 pixels. Once the camera is level with the sphere or
        // inside it, w no longer exceeds the radius and the division would blow up or turn
        // negative, so the largest size is asked for instead.
        const float radiusPixels = orthographic || w > radius ? radius * pixelsPerUnit / w : std::numeric_limits<float>::max();
        const Mesh& mesh = r->meshAtPixels(radiusPixels);
        // Measured to the centre in a straight line, not along the view axis, and shared by all
        // slots of the renderer.
        const float depth = glm::length(centre - pass.position);
        const bool mirrored = at.mirrored;
        // A renderer without materials still gets one slot, drawn with the plain material; a null
        // entry in a filled list draws nothing.
        const std::size_t slots = std::max<std::size_t>(r->materials.size(), 1);
        for (std::size_t i = 0; i < slots; ++i) {
            const Material* m = r->materials.empty() ? &plain : r->materials[i].get();
            if (!m || (m->transparent && m->color.a <= 0)) continue;  // blended at alpha 0: shows nothing
            if (m->texture && m->texture->mipmaps)
                m->texture->NoteFinestLevel(
                    TextureDetail::FinestLevel(detail, *m->texture, m->mainTextureScale, mesh, model, w - radius), frame_);
            auto& list = m->transparent ? pass.transparent : pass.opaque;
            // The draw points into the renderer's placement and materials, so these must outlive
            // its use. The list's size serves as a unique sequence number.
            list.push_back({&mesh, mesh.submesh(static_cast<int>(i)), m, &model, &at.normal, mirrored, depth, static_cast<int>(list.size())});
        }
    }
    // Near to far, so hidden pixels fail the depth test before shading (software renderers gain most).
    std::sort(pass.opaque.begin(), pass.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        // std::sort is not stable by itself; the sequence settles ties, so the order does not
        // flicker between frames.
        return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
    });
    // Layered slots of one renderer keep their order: they share a depth, and ties keep their order.
    std::sort(pass.transparent.begin(), pass.transparent.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
    // Must follow the sorting: batches take their order from the sorted lists.
    batchMeshes(pass);
}

namespace {

// Copies the matrices out of the renderer, padding each normal column to four floats, and carries
// colour and emission per instance, which is why drawAlike may ignore both.
MeshInstance instanceOf(const MeshDraw& d) {
    MeshInstance i;
    i.model = *d.model;
    const glm::mat3& n = *d.normal;
    for (int c = 0; c < 3; ++c) i.normal[c] = Vector4(n[c], 0);
    i.color = d.material->color;
    i.emission = Vector4(Vector3(d.material->emission), 0);
    return i;
}

// Whether two materials draw through the same program and state, whatever their colours.
bool drawAlike(const Material& a, const Material& b) {
    // The transparent flag is not compared because only opaque draws are grouped.
    return &a == &b || (a.texture == b.texture && a.lit == b.lit && a.doubleSided == b.doubleSided &&
                        a.mainTextureScale == b.mainTextureScale && a.mainTextureOffset == b.mainTextureOffset);
}

}  // namespace

// Packs instances by counting: the first pass finds each draw's group and counts members, running
// sums give each group its start, and a second pass places them. Opaque draws A, B, A make groups
// A and B with groupOf_ 0, 1, 0, starts 0 and 2, and instances A, A, B.
void FrameBuilder::batchMeshes(CameraPass& pass) {
    pass.opaqueBatches.clear();
    pass.transparentBatches.clear();
    // Mirrored and plain draws cannot share a call, since their faces turn opposite ways. The
    // index range is compared because one mesh may hold several submeshes.
    auto same = [](const MeshBatch& b, const MeshDraw& d) {
        return b.mesh == d.mesh && drawAlike(*b.material, *d.material) && b.mirrored == d.mirrored &&
               b.submesh.firstIndex == d.submesh.firstIndex && b.submesh.indexCount == d.submesh.indexCount;
    };
    // Opaque: each draw joins the first group of its kind; groups keep near-to-far order inside.
    groupOf_.clear();
    for (const MeshDraw& d : pass.opaque) {
        std::size_t g = 0;
        while (g < pass.opaqueBatches.size() && !same(pass.opaqueBatches[g], d)) ++g;
        // The first member's material stands for the whole group.
        if (g == pass.opaqueBatches.size()) pass.opaqueBatches.push_back({d.mesh, d.submesh, d.material, d.mirrored, 0, 0});
        ++pass.opaqueBatches[g].instanceCount;
        groupOf_.push_back(static_cast<int>(g));
    }
    int first = 0;
    for (MeshBatch& b : pass.opaqueBatches) {
        b.firstInstance = first;
        first += b.instanceCount;
        b.instanceCount = 0;  // counts again as the members are placed
    }
    // first now equals the number of opaque draws, so the transparent instances follow right after
    // them.
    pass.instances.resize(first + pass.transparent.size());
    for (std::size_t i = 0; i < pass.opaque.size(); ++i) {
        MeshBatch& b = pass.opaqueBatches[groupOf_[i]];
        // The count doubles as the write position within the group and ends at its full value
        // again.
        pass.instances[b.firstInstance + b.instanceCount++] = instanceOf(pass.opaque[i]);
    }
    // Not grouped even when alike: blending depends on the back-to-front order, which merging
    // could break.
    for (const MeshDraw& d : pass.transparent) {
        pass.transparentBatches.push_back({d.mesh, d.submesh, d.material, d.mirrored, first, 1});
        pass.instances[first++] = instanceOf(d);
    }
}

// Lays one soft quad shape on the floor height under each caster, in place of a real shadow.
// Meshes outside the view are not skipped here.
void FrameBuilder::addShadows(CameraPass& pass) const {
    pass.shadows.Clear();
    const RenderSettings& settings = RenderSettings::Active();
    if (settings.shadowStrength <= 0) return;
    for (const MeshRenderer* r : meshes_) {
        if (!r->castShadow) continue;
        // Made when the first caster turns up, then kept for later frames.
        if (!blob_) const_cast<FrameBuilder*>(this)->blob_ = makeBlob();
        const Transform& t = r->transform();
        const Vector3 lo = r->boundsMin(), hi = r->boundsMax();
        // Absolute, so a mirrored object still gets positive extents.
        const Vector3 s = glm::abs(t.lossyScale());
        const Vector3 centre = t.TransformPoint((lo + hi) * 0.5f);
        // The blob is round, so the larger of the two horizontal extents sets its width.
        const float width = std::max((hi.x - lo.x) * s.x, (hi.z - lo.z) * s.z);
        const float bottom = centre.y - (hi.y - lo.y) * s.y * 0.5f;
        // Zero when the caster touches the floor or reaches below it, which leaves the shadow at
        // full strength.
        const float above = std::max(bottom - settings.shadowHeight, 0.0f);
        // A caster 2 wide whose bottom is 3 above the floor gets 1 - 3 / 6 = 0.5; from a height of
        // 6 on it casts nothing. The lower limit avoids dividing by zero for a flat or empty mesh.
        const float fade = 1 - above / std::max(width * kShadowFadeHeights, 1e-3f);
        if (fade <= 0 || width <= 0) continue;
        const float h = width * settings.shadowSize * 0.5f;
        const float y = settings.shadowHeight + kShadowLift;
        addBlob(pass.shadows, {centre.x, y, centre.z}, h, {0, 0, 0, settings.shadowStrength * fade});
    }
}

// The blob is round: an octagon around its circle (a middle band and two side pieces) leaves out
// the square's empty corners, a sixth of its blended pixels.
void FrameBuilder::addBlob(QuadBatcher& out, Vector3 centre, float half, Color color) const {
    constexpr float kSide = 0.41421356f;  // tan 22.5 degrees: the octagon's half side per unit of radius
    // Both helpers take coordinates in -1..1 across the blob: one gives the point on the floor,
    // the other the matching place in the picture.
    auto at = [&](float x, float z) { return centre + Vector3(x * half, 0, z * half); };
    auto uv = [](float x, float z) { return Vector2(x * 0.5f + 0.5f, z * 0.5f + 0.5f); };
    out.Add(blob_.get(), {at(-kSide, -1), at(kSide, -1), at(kSide, 1), at(-kSide, 1)},
            {uv(-kSide, -1), uv(kSide, -1), uv(kSide, 1), uv(-kSide, 1)}, color);
    // Each piece narrows from the middle band to the octagon's outer side. The two wind in
    // opposite directions, so back-face culling would drop one of them.
    for (const float s : {-1.0f, 1.0f})
        out.Add(blob_.get(), {at(s, -kSide), at(s * kSide, -1), at(s * kSide, 1), at(s, kSide)},
                {uv(s, -kSide), uv(s * kSide, -1), uv(s * kSide, 1), uv(s, kSide)}, color);
}

void FrameBuilder::addSprites(const Camera& camera, CameraPass& pass) {
    pass.sprites.Clear();
    items_.clear();
    const Matrix4 view = pass.view;
    // Distance along the camera's forward axis to the object's origin, so a larger value is
    // farther away.
    auto depthOf = [&](const Behaviour& b) { return (view * Vector4(b.transform().position(), 1)).z; };
    for (const SpriteRenderer* s : sprites_)
        if (s->sprite) items_.push_back({s->sortingOrder, depthOf(*s), static_cast<int>(items_.size()), s, nullptr});
    for (const TextMesh* t : texts_)
        if (!t->text.empty()) items_.push_back({t->sortingOrder, depthOf(*t), static_cast<int>(items_.size()), nullptr, t});
    // sortingOrder outranks distance: order 1 at 10 units is drawn over order 0 at 2 units. Within
    // an order the farther goes first, and on a full tie sprites precede texts, having been
    // gathered first.
    std::sort(items_.begin(), items_.end(), [](const SpriteItem& a, const SpriteItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
    for (const SpriteItem& it : items_) {
        if (it.sprite) emitSprite(*it.sprite, pass.sprites);
        else emitText(*it.text, camera, pass.sprites);
    }
}

void FrameBuilder::emitSprite(const SpriteRenderer& s, QuadBatcher& out) {
    const Sprite& sp = *s.sprite;
    if (!sp.texture) return;
    const Vector2 size = s.size();
    // The pivot lands on the object's origin: with pivot (0.5, 0.5) and size (2, 1) the corners
    // are (-1, -0.5) and (1, 0.5).
    const Vector2 lo = -sp.pivot * size, hi = lo + size;
    const Transform& t = s.transform();
    Rect uv = sp.uvRect();
    const Texture* tex = sp.texture.get();
    // When the atlas has a place for the texture, the sprite's rectangle is rescaled into it: u =
    // 0.5 in a region starting at 0.5 and 0.25 wide becomes 0.625. Otherwise the sprite draws from
    // its own texture with its own coordinates.
    if (auto region = TextureAtlas::Shared().Place(*sp.texture)) {
        uv = {region->uv.x + uv.x * region->uv.width, region->uv.y + uv.y * region->uv.height, uv.width * region->uv.width,
              uv.height * region->uv.height};
        tex = region->page;
    }
    // Flipping starts at the opposite edge and runs backwards: x 0, width 1 becomes x 1, width -1.
    // The corners stay put, so the pivot does too.
    if (s.flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (s.flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    // Corners run from lower left to lower right, upper right and upper left, to match the texture
    // rectangle.
    out.Add(tex, {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({hi.x, lo.y, 0}), t.TransformPoint({hi.x, hi.y, 0}),
                  t.TransformPoint({lo.x, hi.y, 0})},
            uv, s.color);
}

void FrameBuilder::emitText(const TextMesh& t, const Camera& camera, QuadBatcher& out) {
    const TextStyle style = t.style();
    const TextBlock& block = t.block();
    // Screen pixels per world unit where the label stands, for crisp edges at any distance.
    const Rect px = camera.pixelRect();
    const Transform& tr = t.transform();
    float perUnit;
    if (camera.orthographic) {
        // The size is half the view's height: 1080 pixels at size 5 give 108 pixels per unit.
        perUnit = px.height / (2 * std::max(camera.orthographicSize, 1e-3f));
    } else {
        // Held at the near plane or beyond, so a label at or behind the camera does not bring in a
        // zero or negative divisor.
        const float dist = std::max(camera.WorldToScreenPoint(tr.position()).z, camera.nearClipPlane);
        // At 60 degrees, 1080 pixels and a distance of 10 this gives about 93.5 pixels per unit.
        perUnit = px.height / (2 * std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad) * dist);
    }
    const Vector3 s = tr.lossyScale();
    GlyphLook look;
    look.color = t.color;
    // The vertical scale stands for the whole label; the absolute value and the floor keep the
    // figure positive for mirrored or flattened text.
    look.pixelsPerUnit = perUnit * std::max(std::abs(s.y), 1e-3f);
    look.outline = t.outlineWidth;
    look.outlineColor = t.outlineColor;
    // The block is laid out in the label's own plane, and the callback carries each point into the
    // world.
    GlyphEmitter::Emit(block, style, look, [&tr](Vector2 p) { return tr.TransformPoint({p.x, p.y, 0}); }, out);
}

}  // namespace roomie
