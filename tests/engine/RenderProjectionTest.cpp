// The camera's projection as a table: where world points land on the screen, and back. The GPU's
// matrices must agree with the CPU math the console and ray casts use.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

// The largest coordinate in the table is 2340, so this allows an error of about 2 parts in 100000,
// which leaves room for float rounding in the matrices but not for a shift of half a pixel.
constexpr float kPixelTolerance = 0.05f;  // pixels

// The rows of kCases fill these fields by position, so a field added or moved here must be added
// or moved in each row too.
struct ProjectionCase {
    const char* name;
    int width, height;        // pixels
    Vector3 cameraPosition;
    Vector3 cameraEuler;      // degrees
    bool orthographic;
    // Fractions of the screen as x, y, width, height. {0.5, 0, 0.5, 1} on a 1920 pixel wide screen
    // starts at pixel 960 and has its centre at 960 + 480 = 1440.
    Rect viewport;
    Vector3 world;
    // The origin is the lower left corner, so the top edge has y equal to the height. z is the
    // depth along the view direction, not the straight-line distance: the point on the right edge
    // still expects 10.
    Vector3 expected;         // pixels and distance
};

class RenderProjectionTest : public WorldTest {
protected:
    // Field of view and orthographic size are left at their defaults, and the table counts on
    // them: 60 degrees, and a half height of 5 units. The caller destroys the camera's object if
    // it makes more than one.
    Camera& MakeCamera(const ProjectionCase& c) {
        world->screen().width = c.width;
        world->screen().height = c.height;
        SceneObject* o = SceneObject::Create("Camera");
        o->transform().position(c.cameraPosition);
        o->transform().eulerAngles(c.cameraEuler);
        Camera* cam = o->AddComponent<Camera>();
        cam->orthographic = c.orthographic;
        cam->viewport = c.viewport;
        return *cam;
    }
};

// At distance 10 the view reaches 10 * tan(30°), about 5.77 units, above its axis. It must stay
// above kCases, whose rows use it while they are initialised.
const float kTan30 = std::tan(30 * math::kDeg2Rad);  // half of the default 60 degree field of view

// Half the view's width is half its height times width / height. In the lower left quarter row the
// point sits halfway out on both axes, at -0.5 of the -1..1 range, which gives (-0.5 + 1) / 2 *
// 1920 = 480 and (-0.5 + 1) / 2 * 1080 = 270.
const ProjectionCase kCases[] = {
    {"ahead lands in the centre", 1080, 2340, {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}, {0, 0, 10}, {540, 1170, 10}},
    {"top edge of the view", 1080, 2340, {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}, {0, 10 * kTan30, 10}, {540, 2340, 10}},
    {"right edge of the view", 1080, 2340, {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1},
     {10 * kTan30 * 1080.0f / 2340.0f, 0, 10}, {1080, 1170, 10}},
    {"landscape, lower left quarter", 1920, 1080, {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1},
     {-5 * kTan30 * 1920.0f / 1080.0f * 0.5f, -5 * kTan30 * 0.5f, 5}, {480, 270, 5}},
    {"moved camera", 1080, 2340, {2, 1, -4}, {0, 0, 0}, false, {0, 0, 1, 1}, {2, 1, 6}, {540, 1170, 10}},
    {"turned to look along +X", 1080, 2340, {0, 0, 0}, {0, 90, 0}, false, {0, 0, 1, 1}, {7, 0, 0}, {540, 1170, 7}},
    {"pitched down 90 looks at the floor", 1080, 2340, {0, 5, 0}, {90, 0, 0}, false, {0, 0, 1, 1}, {0, 0, 0},
     {540, 1170, 5}},
    {"orthographic top edge", 1080, 1920, {0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}, {0, 5, 0}, {540, 1920, 10}},
    {"orthographic right edge", 1080, 1920, {0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}, {5 * 1080.0f / 1920.0f, 0, 3},
     {1080, 960, 13}},
    {"right half viewport", 1920, 1080, {0, 0, 0}, {0, 0, 0}, false, {0.5f, 0, 0.5f, 1}, {0, 0, 3}, {1440, 540, 3}},
};

TEST_F(RenderProjectionTest, WorldToScreenAndBackAgreeWithTheGpuMatrices) {
    for (const ProjectionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Camera& cam = MakeCamera(c);
        const Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.expected.x, kPixelTolerance);
        EXPECT_NEAR(s.y, c.expected.y, kPixelTolerance);
        EXPECT_NEAR(s.z, c.expected.z, 1e-3f);

        // The way back starts from the computed point, not the expected one, so the pixel
        // tolerance doesn't leak into this check in world units.
        const Vector3 back = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, c.world), 0, 1e-3f);

        // What the shader computes: clip space, then the viewport transform.
        const Vector4 clip = cam.projectionMatrix() * cam.worldToCameraMatrix() * Vector4(c.world, 1);
        const Rect px = cam.pixelRect();
        // Dividing by w gives -1..1 across the viewport, which is then scaled to its pixels. For
        // the right half viewport a centred point gives 960 + (0 + 1) * 0.5 * 960 = 1440.
        EXPECT_NEAR(px.x + (clip.x / clip.w + 1) * 0.5f * px.width, c.expected.x, kPixelTolerance);
        EXPECT_NEAR(px.y + (clip.y / clip.w + 1) * 0.5f * px.height, c.expected.y, kPixelTolerance);
        EXPECT_GT(clip.z / clip.w, -1);  // in front of the near plane
        EXPECT_LT(clip.z / clip.w, 1);

        // A ray through the pixel passes through the point.
        const Ray ray = cam.ScreenPointToRay({s.x, s.y});
        const Vector3 toPoint = c.world - ray.origin;
        // The cross product vanishes when the point lies on the ray's line, wherever along that
        // line the ray starts, so the check suits perspective and orthographic cameras alike.
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0, 1e-3f);
        // Each row makes its own camera. Without this the cameras of earlier rows would pile up in
        // the world; `cam` dangles from here on.
        World::DestroyImmediate(&cam.object());
    }
}

TEST_F(RenderProjectionTest, PointsBehindTheCameraHaveNegativeDistance) {
    // The first row's camera sits at the origin and looks along +Z, so z = -3 is behind it. Just
    // the sign of the distance is checked, not x and y.
    Camera& cam = MakeCamera(kCases[0]);
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -3}).z, 0);
}

}  // namespace
}  // namespace roomie::testing
