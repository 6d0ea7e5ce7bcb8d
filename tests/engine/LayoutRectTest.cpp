// UI rectangles as a table: anchors, pivot and offsets on a tall phone and on a landscape screen,
// through the canvas's scaling from its 1080 x 1920 reference.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

constexpr float kTolerance = 0.01f;  // pixels

// A rectangle and the pixels it must cover. Anchors are fractions of the parent's size, offsets
// are canvas units measured from those anchors, and match picks the scale from units to pixels:
// screen width / 1080 at 0, height / 1920 at 1.
struct LayoutCase {
    const char* name;
    int width, height;     // screen pixels
    float match;           // canvas: 0 width, 1 height
    Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    Rect expected;         // pixels, origin bottom-left
};

// The title band at scale 1: left 60, right 1080 - 60 = 1020, bottom 2340 - 480 = 1860, top 2340 -
// 120 = 2220, so 960 x 360. In landscape the scale by width is 1920 / 1080, so 54 units become 96
// pixels and the square starts at 960 - 96 = 864; by height it is 0.5625, so 40 units become 22.5.
// Tests below pick rows by index, so new rows belong at the end.
const LayoutCase kLayoutCases[] = {
    {"stretched over a tall phone", 1080, 2340, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 2340}},
    {"a 100 square in the middle", 1080, 2340, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50},
     {490, 1120, 100, 100}},
    {"a title band under the top edge", 1080, 2340, 0, {0, 1}, {1, 1}, {0.5f, 1}, {60, -480}, {-60, -120},
     {60, 1860, 960, 360}},
    {"a button in the lower right corner", 1080, 2340, 0, {1, 0}, {1, 0}, {1, 0}, {-300, 60}, {-60, 200},
     {780, 60, 240, 140}},
    {"offsetMin lifted above a banner", 1080, 2340, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 150}, {0, 0},
     {0, 150, 1080, 2190}},
    {"landscape, scaled by width", 1920, 1080, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-54, -54}, {54, 54},
     {864, 444, 192, 192}},
    {"landscape, scaled by height", 1920, 1080, 1, {0, 0}, {0, 0}, {0, 0}, {40, 40}, {240, 140},
     {22.5f, 22.5f, 112.5f, 56.25f}},
    {"landscape, stretched band at the bottom", 1920, 1080, 0, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90},
     {0, 0, 1920, 160}},
};

class LayoutRectTest : public WorldTest {
protected:
    // Hangs one rectangle under a fresh canvas. Each call overwrites canvasObject, so a test that
    // calls this repeatedly has to destroy the previous canvas first.
    RectTransform& MakeRect(const LayoutCase& c) {
        world->screen().width = c.width;
        world->screen().height = c.height;
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>()->matchWidthOrHeight = c.match;
        SceneObject* o = SceneObject::Create("Rect", canvasObject);
        RectTransform* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->offsetMin = c.offsetMin;
        rt->offsetMax = c.offsetMax;
        return *rt;
    }
    SceneObject* canvasObject = nullptr;
};

// Compared with a tolerance because a scale such as 1920 / 1080 has no exact float value.
void ExpectRect(const Rect& r, const Rect& e) {
    EXPECT_NEAR(r.x, e.x, kTolerance);
    EXPECT_NEAR(r.y, e.y, kTolerance);
    EXPECT_NEAR(r.width, e.width, kTolerance);
    EXPECT_NEAR(r.height, e.height, kTolerance);
}

TEST_F(LayoutRectTest, AnchorsAndOffsetsPlaceTheRectangle) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = MakeRect(c);
        ExpectRect(rt.screenRect(), c.expected);
        World::DestroyImmediate(canvasObject);
    }
}

TEST_F(LayoutRectTest, ChildrenLayOutInsideTheirParent) {
    RectTransform& band = MakeRect(kLayoutCases[2]);  // 60, 1860, 960 x 360
    SceneObject* child = SceneObject::Create("Inner", &band.object());
    RectTransform* inner = child->AddComponent<RectTransform>();
    // Left is 60 + 10 = 70 and bottom 1860 + 20 = 1880; the right edge is 60 + 480 - 10 = 530 and
    // the top 2220 - 20 = 2200, giving 460 x 320.
    inner->anchorMin = {0, 0};
    inner->anchorMax = {0.5f, 1};
    inner->offsetMin = {10, 20};
    inner->offsetMax = {-10, -20};
    ExpectRect(inner->screenRect(), {70, 1880, 460, 320});
    // An object without a rectangle groups its children in its parent's frame.
    SceneObject* group = SceneObject::Create("Group", &band.object());
    SceneObject* leaf = SceneObject::Create("Leaf", group);
    RectTransform* leafRect = leaf->AddComponent<RectTransform>();
    leafRect->anchorMin = {0, 0};
    leafRect->anchorMax = {1, 1};
    leafRect->offsetMin = leafRect->offsetMax = {0, 0};
    ExpectRect(leafRect->screenRect(), {60, 1860, 960, 360});
}

TEST_F(LayoutRectTest, TransformScalesAndTurnsAboutThePivotAndMovesInCanvasUnits) {
    RectTransform& rt = MakeRect(kLayoutCases[1]);  // 490, 1120, 100 x 100
    // The pivot is the centre, pixel (540, 1170), and stays put: 200 x 50 around it starts at
    // (440, 1145), and the quarter turn makes it 50 x 200 from (515, 1070).
    rt.transform().localScale({2, 0.5f, 1});
    ExpectRect(rt.screenRect(), {440, 1145, 200, 50});
    rt.transform().localEulerAngles({0, 0, 90});
    ExpectRect(rt.screenRect(), {515, 1070, 50, 200});
    // Back to no scale and no turn, so only the move shows. It adds to the place the offsets give:
    // 490 + 30 and 1120 - 40.
    rt.transform().localScale({1, 1, 1});
    rt.transform().localEulerAngles({0, 0, 0});
    rt.transform().localPosition({30, -40, 0});
    ExpectRect(rt.screenRect(), {520, 1080, 100, 100});
}

TEST_F(LayoutRectTest, SizeDeltaAndAnchoredPositionDeriveFromOffsets) {
    RectTransform& rt = MakeRect(kLayoutCases[3]);  // pivot (1, 0), offsets (-300, 60) .. (-60, 200)
    // With both anchors on one point the size is offsetMax - offsetMin. The anchored position is
    // the pivot's distance from the anchor: offsetMin + size * pivot = (-300 + 240, 60).
    EXPECT_EQ(rt.sizeDelta(), Vector2(240, 140));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(-60, 60));
    rt.sizeDelta({100, 100});  // grows from the pivot: the lower right corner stays
    EXPECT_EQ(rt.offsetMin, Vector2(-160, 60));
    EXPECT_EQ(rt.offsetMax, Vector2(-60, 160));
    // Moving keeps the size: both offsets shift by (50, -50).
    rt.anchoredPosition({-10, 10});
    EXPECT_EQ(rt.offsetMin, Vector2(-110, 10));
    EXPECT_EQ(rt.offsetMax, Vector2(-10, 110));
}

TEST_F(LayoutRectTest, ContainsFollowsTheTurnedRectangle) {
    RectTransform& rt = MakeRect(kLayoutCases[1]);
    rt.sizeDelta({400, 40});
    // Unturned, the bar spans x 340..740 and y 1150..1190; turned, x 520..560 and y 970..1370.
    // Both points below would give the opposite answer if the turn were ignored.
    rt.transform().localEulerAngles({0, 0, 90});  // now 40 wide and 400 tall
    const UiFrame f = rt.screenFrame();
    EXPECT_TRUE(f.Contains({540, 1170 + 190}));
    EXPECT_FALSE(f.Contains({540 + 190, 1170}));
    EXPECT_NEAR(f.Centre().x, 540, kTolerance);
    EXPECT_NEAR(f.Centre().y, 1170, kTolerance);
}

}  // namespace
}  // namespace roomie::testing
