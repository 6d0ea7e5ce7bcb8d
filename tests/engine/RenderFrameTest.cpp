// What the renderer is asked to draw, built headless: material slots, culling, sorting, blob
// shadows, and how few draw calls a full menu costs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

class RenderFrameTest : public WorldTest {
protected:
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithUi().WithRender(); }
    void SetUp() override {
        WorldTest::SetUp();
        world->screen().width = 1080;
        world->screen().height = 2340;
        render = world->GetSystem<RenderSystem>();
        SceneObject* cam = SceneObject::Create("Camera");
        cam->transform().position({0, 0, -10});
        cam->AddComponent<Camera>();
        Step();  // the UI finds the renderer
    }
    MeshRenderer* Mesh(Vector3 at, std::vector<std::shared_ptr<Material>> materials) {
        SceneObject* o = SceneObject::Create("Mesh");
        o->transform().position(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->materials = std::move(materials);
        return r;
    }
    static std::shared_ptr<Material> Mat(bool transparent) {
        auto m = std::make_shared<Material>();
        m->transparent = transparent;
        return m;
    }
    const CameraPass& Pass() { return render->BuildFrame().cameras[0]; }
    RenderSystem* render = nullptr;
};

TEST_F(RenderFrameTest, EachMaterialSlotDrawsLayeredOverTheLastSubmesh) {
    auto white = Mat(false), eyes = Mat(true);
    Mesh({0, 0, 0}, {white, eyes})->mesh = MeshShape::Quad;
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.opaque.size(), 1u);
    ASSERT_EQ(pass.transparent.size(), 1u);
    EXPECT_EQ(pass.opaque[0].material, white.get());
    EXPECT_EQ(pass.transparent[0].material, eyes.get());
    EXPECT_EQ(pass.transparent[0].submesh.indexCount, pass.opaque[0].submesh.indexCount);
}

TEST_F(RenderFrameTest, MeshesSharingMeshAndMaterialDrawAsOneInstancedBatch) {
    auto wood = Mat(false), glass = Mat(true);
    for (int i = 0; i < 5; ++i) Mesh({i * 1.0f, 0, 5}, {wood});
    Mesh({0, 2, 5}, {wood})->mesh = MeshShape::Sphere;  // another mesh: its own batch
    Mesh({0, 0, 3}, {glass});
    Mesh({1, 0, 3}, {glass});
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.opaqueBatches.size(), 2u);
    int woodCubes = 0;
    for (const MeshBatch& b : pass.opaqueBatches)
        if (b.material == wood.get() && b.instanceCount == 5) ++woodCubes;
    EXPECT_EQ(woodCubes, 1);
    EXPECT_EQ(pass.transparentBatches.size(), 2u);  // blended ones stay one by one, in order
    EXPECT_EQ(pass.instances.size(), 8u);
    EXPECT_EQ(render->stats().drawCalls, 4);
}

// Materials that differ only in colour and emission draw in one batch, each instance with its own;
// anything that changes the program or the draw's state splits them.
TEST_F(RenderFrameTest, MaterialsDifferingOnlyInColourShareABatch) {
    auto plain = Mat(false), red = Mat(false), glowing = Mat(false);
    red->color = {1, 0, 0, 1};
    glowing->emission = {0, 0.5f, 0, 1};
    auto unlit = Mat(false), twoSided = Mat(false), textured = Mat(false), shifted = Mat(false);
    unlit->lit = false;
    twoSided->doubleSided = true;
    textured->texture = std::make_shared<Texture>(2, 2, Color(1, 1, 1, 1));
    shifted->mainTextureOffset = {0.5f, 0};
    for (const auto& m : {plain, red, glowing, unlit, twoSided, textured, shifted}) Mesh({0, 0, 5}, {m});
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.opaqueBatches.size(), 5u);
    const MeshBatch* shared = nullptr;
    for (const MeshBatch& b : pass.opaqueBatches)
        if (b.instanceCount == 3) shared = &b;
    ASSERT_NE(shared, nullptr);
    std::vector<Vector4> colors, emissions;
    for (int i = 0; i < 3; ++i) {
        colors.push_back(pass.instances[shared->firstInstance + i].color);
        emissions.push_back(pass.instances[shared->firstInstance + i].emission);
    }
    EXPECT_NE(std::find(colors.begin(), colors.end(), Vector4(1, 0, 0, 1)), colors.end());
    EXPECT_NE(std::find(emissions.begin(), emissions.end(), Vector4(0, 0.5f, 0, 0)), emissions.end());
    EXPECT_EQ(std::count(colors.begin(), colors.end(), Vector4(1, 1, 1, 1)), 2);
}

TEST_F(RenderFrameTest, RoundMeshesSmallOnScreenDrawACoarserLevel) {
    auto paint = Mat(false);
    MeshRenderer* near = Mesh({0, 0, -7}, {paint});
    MeshRenderer* far = Mesh({0, 0, 150}, {paint});
    MeshRenderer* farCube = Mesh({2, 0, 150}, {paint});
    near->mesh = far->mesh = MeshShape::Sphere;
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.opaque.size(), 3u);
    EXPECT_EQ(pass.opaque[0].mesh, &near->sharedMesh());  // near to far: the close sphere at full detail
    EXPECT_LT(pass.opaque[1].mesh->indices.size(), near->sharedMesh().indices.size() / 4);
    EXPECT_EQ(&farCube->meshAtPixels(1), &farCube->sharedMesh());  // a cube has no levels
}

// A renderer keeps its placement between frames: moving it, scaling its parent or changing its
// shape must still reach the next frame's draw.
TEST_F(RenderFrameTest, ADrawFollowsMovesScalesAndShapeChangesOfAKeptPlacement) {
    MeshRenderer* r = Mesh({0, 0, 0}, {Mat(false)});
    SceneObject* parent = SceneObject::Create("Parent");
    r->object().SetParent(parent);
    auto model = [&] { return Pass().instances.at(0).model; };
    EXPECT_EQ(model()[3], Vector4(0, 0, 0, 1));
    r->transform().position({1, 2, 3});
    EXPECT_EQ(model()[3], Vector4(1, 2, 3, 1));
    parent->transform().localScale({2, 2, 2});
    EXPECT_FLOAT_EQ(model()[0].x, 2);
    parent->transform().position({0, 0, 5000});  // beyond the camera's far plane: culled
    EXPECT_TRUE(Pass().opaque.empty());
    parent->transform().position({0, 0, 0});
    r->mesh = MeshShape::Sphere;
    EXPECT_EQ(Pass().opaque.at(0).mesh, &r->sharedMesh());
}

// Every level keeps the full mesh's bounds and texture mapping, and a bigger picture never gets a
// coarser level.
TEST(MeshLevelsTest, LevelsKeepBoundsAndTextureMapping) {
    for (MeshShape shape : {MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::RoundedBox, MeshShape::Torus,
                            MeshShape::Ring}) {
        SCOPED_TRACE(static_cast<int>(shape));
        ASSERT_TRUE(MeshFactory::HasLevels(shape));
        const auto full = MeshFactory::Get(shape, 0);
        int last = MeshFactory::kLevels;
        for (float px = 0.5f; px < 5000; px *= 1.5f) {
            const int level = MeshFactory::LevelFor(shape, px);
            EXPECT_LE(level, last);
            last = level;
        }
        EXPECT_EQ(MeshFactory::LevelFor(shape, 1), MeshFactory::kLevels - 1);
        EXPECT_EQ(last, 0);
        for (int level = 1; level < MeshFactory::kLevels; ++level) {
            const auto m = MeshFactory::Get(shape, level);
            EXPECT_LT(m->indices.size(), full->indices.size());
            for (int a = 0; a < 3; ++a) {
                EXPECT_NEAR(m->boundsMin()[a], full->boundsMin()[a], 1e-4f);
                EXPECT_NEAR(m->boundsMax()[a], full->boundsMax()[a], 1e-4f);
            }
            // Where a coarse vertex sits on a full one (same place and facing), it reads the texture
            // alike; a pole is one point of every u, and a box's faces meet along edges of two mappings.
            const bool box = shape == MeshShape::RoundedBox;
            for (const MeshVertex& v : m->vertices)
                if (std::abs(v.normal.y) < 0.9999f && (!box || std::max({std::abs(v.normal.x), std::abs(v.normal.y), std::abs(v.normal.z)}) > 0.75f))
                    for (const MeshVertex& f : full->vertices)
                        if (glm::length(v.position - f.position) < 1e-5f && glm::dot(v.normal, f.normal) > 0.9999f &&
                            std::abs(v.uv.x - f.uv.x) < 0.5f && std::abs(v.uv.y - f.uv.y) < 0.5f) {  // seams: 0 and 1
                            EXPECT_NEAR(v.uv.y, f.uv.y, 1e-4f);
                            EXPECT_NEAR(v.uv.x, f.uv.x, 1e-4f);
                        }
        }
    }
}

// How fast u and v run along a mesh's surface, where they run slowest: what bounds how coarse a
// mip level of its texture a draw may read.
TEST(MeshUvRatesTest, EachCoordinateRunsAtItsSlowestTriangle) {
    const auto quad = MeshFactory::Get(MeshShape::Quad, 0);  // 1 x 1, the texture once across
    EXPECT_NEAR(quad->uvRates().x, 1, 1e-5f);
    EXPECT_NEAR(quad->uvRates().y, 1, 1e-5f);
    roomie::Mesh m;
    m.vertices = {{{0, 0, 0}, {0, 0, -1}, {0, 0}}, {{4, 0, 0}, {0, 0, -1}, {1, 0}}, {{0, 2, 0}, {0, 0, -1}, {0, 1}},
                  {{0, 0, 1}, {0, 0, -1}, {0, 0}}, {{0, 0, 1}, {0, 0, -1}, {1, 1}}, {{0, 0, 1}, {0, 0, -1}, {0, 1}}};
    m.indices = {0, 1, 2, 3, 4, 5};  // a stretched triangle, then one without area (ignored)
    m.Changed();
    EXPECT_NEAR(m.uvRates().x, 0.25f, 1e-5f);
    EXPECT_NEAR(m.uvRates().y, 0.5f, 1e-5f);
    m.vertices[2].uv = {1, 0};  // v now stands still on a triangle that draws: no bound on it
    m.Changed();
    EXPECT_EQ(m.uvRates().y, 0);
}

// A texture seen small only needs its coarser levels; the level noted for a draw is never coarser
// than the one its nearest pixels read, and the nearest draw of a shared texture decides.
TEST_F(RenderFrameTest, TexturesOfMeshesSmallOnScreenNeedOnlyTheirCoarserMipLevels) {
    auto textured = [](std::shared_ptr<Texture> t, Vector2 scale = {1, 1}) {
        auto m = std::make_shared<Material>();
        m->texture = std::move(t);
        m->mainTextureScale = scale;
        return m;
    };
    const float distances[] = {1.5f, 4, 10, 40, 160};
    std::vector<std::shared_ptr<Texture>> byDistance;
    for (float d : distances) {
        byDistance.push_back(std::make_shared<Texture>(256, 256));
        Mesh({0, 0, -10 + d}, {textured(byDistance.back())})->mesh = MeshShape::Quad;
    }
    auto shared = std::make_shared<Texture>(256, 256), tiled = std::make_shared<Texture>(256, 256),
         odd = std::make_shared<Texture>(300, 200), plain = std::make_shared<Texture>(256, 256);
    plain->mipmaps = false;
    Mesh({0, 0, 150}, {textured(shared)})->mesh = MeshShape::Quad;
    Mesh({1, 0, 0}, {textured(shared)})->mesh = MeshShape::Quad;
    Mesh({2, 0, 30}, {textured(tiled, {8, 8})})->mesh = MeshShape::Quad;
    Mesh({3, 0, 30}, {textured(odd)})->mesh = MeshShape::Quad;
    Mesh({4, 0, 30}, {textured(plain)})->mesh = MeshShape::Quad;
    const FrameData& frame = render->BuildFrame();

    // The camera's own scale: pixels per unit at distance 1, and the texels a pixel covers face-on.
    Camera* cam = World::FindObjectOfType<Camera>();
    const float pixelsPerUnit = cam->projectionMatrix()[1][1] * world->screen().height * 0.5f;
    int last = 0;
    for (std::size_t i = 0; i < byDistance.size(); ++i) {
        SCOPED_TRACE(distances[i]);
        const int level = byDistance[i]->finestLevel(frame.number);
        const float read = std::log2(256 * distances[i] / pixelsPerUnit);  // the level a face-on quad reads
        EXPECT_LE(level, std::max(std::floor(read), 0.0f));
        EXPECT_GE(level, last);
        last = level;
    }
    EXPECT_EQ(byDistance[0]->finestLevel(frame.number), 0);
    EXPECT_GE(byDistance.back()->finestLevel(frame.number), 3);
    EXPECT_EQ(shared->finestLevel(frame.number), byDistance[2]->finestLevel(frame.number));  // the nearer of its two
    EXPECT_EQ(tiled->finestLevel(frame.number), byDistance[3]->finestLevel(frame.number) + 3);  // 8 repeats: 3 levels coarser
    EXPECT_EQ(odd->finestLevel(frame.number), 0);    // sides not powers of two: levels do not halve evenly
    EXPECT_EQ(plain->finestLevel(frame.number), 0);  // no mipmaps
    EXPECT_EQ(byDistance.back()->finestLevel(frame.number + 1), 0);  // another frame noted nothing
}

TEST_F(RenderFrameTest, TransparentMeshesSortFarToNearAndHiddenOnesAreCulled) {
    auto a = Mat(true), b = Mat(true);
    Mesh({0, 0, 2}, {a});
    Mesh({0, 0, 8}, {b});
    Mesh({0, 0, -30}, {Mat(false)});   // behind the camera
    Mesh({500, 0, 5}, {Mat(false)});   // far off to the side
    auto clear = Mat(true);
    clear->color.a = 0;
    clear->emission = {1, 1, 1, 1};
    Mesh({0, 0, 4}, {clear});          // blended at alpha 0: nothing to see
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.transparent.size(), 2u);
    EXPECT_EQ(pass.transparent[0].material, b.get());
    EXPECT_EQ(pass.opaque.size(), 0u);
}

TEST_F(RenderFrameTest, DrawsAtOneDepthKeepTheHierarchysOrderAsItChanges) {
    auto a = Mat(true), b = Mat(true);
    MeshRenderer* first = Mesh({0, 0, 5}, {a});
    MeshRenderer* second = Mesh({0, 0, 5}, {b});
    EXPECT_EQ(Pass().transparent[0].material, a.get());
    first->object().SetParent(&second->object());  // now below the other: it comes second
    EXPECT_EQ(Pass().transparent[0].material, b.get());
    second->enabled(false);
    second->enabled(true);  // enabled last, still first in the tree
    EXPECT_EQ(Pass().transparent[0].material, b.get());
}

TEST_F(RenderFrameTest, DirectionalLightsComeFirstInTreeOrder) {
    auto light = [](const char* name, LightType type) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Light>()->type = type;
        return o;
    };
    light("Lamp", LightType::Point);
    SceneObject* sun = light("Sun", LightType::Directional);
    SceneObject* moon = light("Moon", LightType::Directional);
    sun->GetComponent<Light>()->intensity = 2;
    moon->SetParent(sun);  // still after the sun
    const auto& lights = render->BuildFrame().lights;
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(lights[0].color.x, 2);  // the sun
    EXPECT_EQ(lights[1].type, static_cast<int>(LightType::Directional));
    EXPECT_EQ(lights[2].type, static_cast<int>(LightType::Point));
}

TEST_F(RenderFrameTest, ShadowCastersGetABlobOnTheFloor) {
    MeshRenderer* r = Mesh({1, 0.5f, 0}, {Mat(false)});
    r->mesh = MeshShape::Sphere;
    EXPECT_EQ(Pass().shadows.quadCount(), 0);
    r->castShadow = true;
    const CameraPass& pass = Pass();
    ASSERT_EQ(pass.shadows.quadCount(), 3);  // an octagon round the round blob, in three pieces
    // The picture lies flat and unstretched over the pieces: uv follows the place on the floor.
    const QuadVertex& first = pass.shadows.vertices()[0];
    const float scale = (first.position.x - 1) / (first.uv.x - 0.5f);
    for (const QuadVertex& v : pass.shadows.vertices()) {
        EXPECT_NEAR(v.position.y, 0, 0.01f);
        EXPECT_NEAR(v.position.x - 1, (v.uv.x - 0.5f) * scale, 1e-4f);
        EXPECT_NEAR(v.position.z, (v.uv.y - 0.5f) * scale, 1e-4f);
        EXPECT_LE(glm::length(Vector2(v.uv) - Vector2(0.5f)), 0.5f / std::cos(math::kPi / 8) + 1e-4f);
    }
    r->transform().position({1, 50, 0});  // high above: no shadow
    EXPECT_EQ(Pass().shadows.quadCount(), 0);
}

TEST_F(RenderFrameTest, SpritesDrawBySortingOrderThenFarToNear) {
    auto tex = std::make_shared<Texture>(8, 8);
    auto make = [&](const char* name, int order, float z, Color c) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().position({0, 0, z});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Create(tex);
        s->sortingOrder = order;
        s->color = c;
    };
    make("front, order 1", 1, 0, {1, 0, 0, 1});
    make("near, order 0", 0, 0, {0, 1, 0, 1});
    make("far, order 0", 0, 5, {0, 0, 1, 1});
    const auto& v = Pass().sprites.vertices();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color[2], 255);  // far blue first
    EXPECT_EQ(v[4].color[1], 255);  // then near green
    EXPECT_EQ(v[8].color[0], 255);  // order 1 last
    EXPECT_EQ(Pass().sprites.batches().size(), 1u);  // one atlas page
}

TEST_F(RenderFrameTest, AFullMenuCostsFewDrawCalls) {
    // Sixty elements: panels, icons of different pictures, plain colours and labels with outlines.
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<std::shared_ptr<Sprite>> icons;
    for (int i = 0; i < 6; ++i) icons.push_back(Sprite::Create(std::make_shared<Texture>(64, 64, Color(i / 6.0f, 1, 1, 1))));
    for (int i = 0; i < 20; ++i) {
        SceneObject* row = SceneObject::Create("Row", canvas);
        auto* rt = row->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 0};
        rt->offsetMin = {-400, 100.0f * i};
        rt->offsetMax = {400, 100.0f * i + 90};
        row->AddComponent<Image>()->color = {0.3f, 0.6f, 0.9f, 1};
        SceneObject* icon = SceneObject::Create("Icon", row);
        icon->AddComponent<RectTransform>();
        icon->AddComponent<Image>()->sprite = icons[i % icons.size()];
        SceneObject* label = SceneObject::Create("Label", row);
        label->AddComponent<RectTransform>();
        Text* t = label->AddComponent<Text>();
        t->text = "Ряд " + std::to_string(i);
        t->outline = true;
    }
    const FrameData& frame = render->BuildFrame();
    EXPECT_EQ(frame.overlay.quadCount() > 60, true);
    EXPECT_LE(static_cast<int>(frame.overlay.batches().size()), 2);
    EXPECT_LE(render->stats().drawCalls, 2);
}

TEST_F(RenderFrameTest, LargePicturesDrawFromTheirOwnTexture) {
    auto big = std::make_shared<Texture>(TextureAtlas::kMaxSide * 2, 16);
    EXPECT_FALSE(TextureAtlas::Shared().Place(*big).has_value());
    auto small = std::make_shared<Texture>(32, 32);
    const auto region = TextureAtlas::Shared().Place(*small);
    ASSERT_TRUE(region.has_value());
    EXPECT_NEAR(region->uv.width, 32.0f / TextureAtlas::kPageSize, 1e-6f);
    // Painting it again re-copies it into the same place.
    small->SetPixel(0, 0, {1, 0, 0, 1});
    EXPECT_EQ(TextureAtlas::Shared().Place(*small)->uv, region->uv);
}

// A page keeps no pixels once uploaded: later pictures wait as patches, and a page asked for whole
// (a new context) is rebuilt, with every picture and glyph block where it was.
TEST_F(RenderFrameTest, AtlasPagesGoUpAsPatchesAndRebuildWhole) {
    TextureAtlas atlas;
    auto red = std::make_shared<Texture>(4, 4, Color(1, 0, 0, 1));
    const std::vector<std::uint8_t> glyph(3 * 2 * 4, 200);
    const AtlasRegion a = *atlas.Place(*red);
    const AtlasRegion g = *atlas.Allocate(3, 2, glyph.data());
    const Texture& page = *a.page;
    EXPECT_FALSE(page.pixelsInMemory());
    EXPECT_EQ(page.patches().size(), 2u);
    EXPECT_TRUE(page.patchesHoldAll()) << "a first upload needs nothing but the patches";

    auto texel = [&](const Rect& uv, float u, float v) {
        return page.GetPixel(static_cast<int>((uv.x + u * uv.width) * page.width()),
                             static_cast<int>((uv.y + v * uv.height) * page.height()));
    };
    auto check = [&] {
        EXPECT_EQ(texel(a.uv, 0.5f, 0.5f), Color(1, 0, 0, 1));
        EXPECT_EQ(texel(g.uv, 0.1f, 0.1f), Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 200 / 255.0f));
        EXPECT_EQ(page.GetPixel(page.width() - 1, page.height() - 1), Color(1, 1, 1, 0)) << "empty space is clear";
    };
    check();  // reading rebuilds the page, patches included
    EXPECT_TRUE(page.patches().empty());
    ASSERT_TRUE(page.ReleasePixels());

    auto blue = std::make_shared<Texture>(4, 4, Color(0, 0, 1, 1));
    const AtlasRegion b = *atlas.Place(*blue);
    EXPECT_EQ(b.page, &page);
    EXPECT_EQ(page.patches().size(), 1u) << "only the new picture goes up";
    EXPECT_FALSE(page.patchesHoldAll()) << "whole again, the page is made from its parts";
    EXPECT_FALSE(page.pixelsInMemory());
    check();
    EXPECT_EQ(texel(b.uv, 0.5f, 0.5f), Color(0, 0, 1, 1));
}

// Uploads what the frame draws as the window's backend does: the pixels, then the file has them.
class UploadingBackend : public RenderBackend {
public:
    void Render(const FrameData& frame) override {
        for (int i = 0; i < frame.cameraCount; ++i)
            for (const auto* batches : {&frame.cameras[i].opaqueBatches, &frame.cameras[i].transparentBatches})
                for (const MeshBatch& b : *batches) {
                    const Texture* t = b.material->texture.get();
                    if (!t || t->gpu) continue;
                    uploaded.push_back(t->pixels()[0]);
                    t->gpu = std::make_unique<GpuResource>();
                    t->ReleasePixels();
                }
    }
    bool Screenshot(const std::string&, std::string&) override { return false; }
    std::vector<std::uint8_t> uploaded;  // each picture's first red byte
};

// A scene's pictures decode on workers while it starts; those its first frame did not draw go back
// to their files, and without a window nothing is decoded ahead at all.
TEST_F(RenderFrameTest, AStartingScenesPicturesDecodeAheadAndUndrawnOnesAreDropped) {
    const auto dir = std::filesystem::temp_directory_path() / ("roomie-prefetch-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(Texture(8, 8, {0.5f, 0, 0, 1}).SavePng((dir / "seen.png").string(), error)) << error;
    auto textured = [&](Vector3 at) {
        auto m = Mat(false);
        m->texture = Texture::FromFile(dir / "seen.png", error);
        Mesh(at, {m});
        return m->texture;
    };
    auto seen = textured({0, 0, 0});
    auto behind = textured({0, 0, -20});  // behind the camera: culled
    render->OnSceneLoaded();
    EXPECT_FALSE(seen->prefetching()) << "headless: nothing would take the pixels";

    auto backend = std::make_unique<UploadingBackend>();
    UploadingBackend* uploads = backend.get();
    render->SetBackend(std::move(backend));
    render->OnSceneLoaded();
    EXPECT_TRUE(seen->prefetching());
    EXPECT_TRUE(behind->prefetching());
    Step();
    EXPECT_EQ(uploads->uploaded, std::vector<std::uint8_t>{128});
    EXPECT_FALSE(seen->prefetching());
    EXPECT_FALSE(behind->prefetching()) << "not drawn: dropped after the first frame";
    EXPECT_FALSE(behind->pixelsInMemory());
    EXPECT_EQ(behind->GetPixel(0, 0).r, 128 / 255.0f) << "its file still gives it";
    render->SetBackend(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace roomie::testing
