// The UI keeps its layout between frames: whatever changes what a rectangle was placed from must
// show in the next hit test, however it was changed (a field written directly, a transform, the
// tree, a part enabled, added or destroyed, the screen, a canvas's order).
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

class UiLayoutTest : public WorldTest {
protected:
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithUi(); }
    void SetUp() override {
        WorldTest::SetUp();
        world->screen().width = 1080;  // one screen pixel per canvas unit
        world->screen().height = 1920;
    }
    SceneObject* NewCanvas(const char* name, int order) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // A rectangle in canvas units from its parent's lower-left corner, showing an image.
    SceneObject* Box(const char* name, Rect r, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->offsetMin = {r.x, r.y};
        rt->offsetMax = {r.x + r.width, r.y + r.height};
        o->AddComponent<Image>();
        return o;
    }
    // The name of the object whose image the point hits, or "".
    std::string HitAt(Vector2 p) {
        Graphic* g = world->GetSystem<UISystem>()->Raycast(p);
        return g ? g->object().name() : "";
    }
};

TEST_F(UiLayoutTest, HitTestsFollowEveryChangeToTheLayout) {
    using Obj = SceneObject*;
    struct Case {
        const char* name;
        std::function<void(Obj low, Obj top, Obj other)> change;
        Vector2 point;
        const char* hit;
    };
    // "Low" is a 100 square at (100, 100) with "Top" inside it at (10, 10), 50 across; "Other" is a
    // 100 square at (500, 500) on a second canvas drawn below the first.
    const Case cases[] = {
        {"nothing changed", [](Obj, Obj, Obj) {}, {120, 120}, "Top"},
        {"offsets written directly", [](Obj low, Obj, Obj) { low->GetComponent<RectTransform>()->offsetMin.x = 150; },
         {120, 180}, ""},
        {"the parent's transform moved", [](Obj low, Obj, Obj) { low->transform().localPosition({300, 0, 0}); },
         {420, 120}, "Top"},
        {"the parent's transform scaled", [](Obj low, Obj, Obj) { low->transform().localScale({0.5f, 0.5f, 1}); },
         {190, 190}, ""},
        {"reparented under another box", [](Obj, Obj top, Obj other) { top->SetParent(other, false); },
         {520, 520}, "Top"},
        {"the image disabled", [](Obj, Obj top, Obj) { top->GetComponent<Image>()->enabled(false); },
         {120, 120}, "Low"},
        {"its object deactivated", [](Obj low, Obj, Obj) { low->SetActive(false); }, {120, 120}, ""},
        {"its rectangle destroyed: it fills its parent", [](Obj, Obj top, Obj) {
             World::DestroyImmediate(top->GetComponent<RectTransform>());
         }, {190, 190}, "Top"},
        {"the screen grew: the canvas scales", [this](Obj, Obj, Obj) { world->screen().width = 2160; },
         {230, 230}, "Top"},
        {"the other canvas ordered on top", [](Obj, Obj, Obj other) {
             other->parent()->GetComponent<Canvas>()->sortingOrder = 5;
             other->GetComponent<RectTransform>()->offsetMin = {0, 0};
         }, {120, 120}, "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->screen().width = 1080;
        SceneObject* first = NewCanvas("First", 1);
        SceneObject* second = NewCanvas("Second", 0);
        SceneObject* low = Box("Low", {100, 100, 100, 100}, first);
        SceneObject* top = Box("Top", {10, 10, 50, 50}, low);
        SceneObject* other = Box("Other", {500, 500, 100, 100}, second);
        Step();  // laid out once
        c.change(low, top, other);
        EXPECT_EQ(HitAt(c.point), c.hit);
        World::DestroyImmediate(first);
        World::DestroyImmediate(second);
    }
}

TEST_F(UiLayoutTest, ARectangleAddedToAShownImageTakesItsPlace) {
    SceneObject* canvas = NewCanvas("Canvas", 0);
    SceneObject* o = SceneObject::Create("Picture", canvas);
    o->AddComponent<Image>();
    Step();
    EXPECT_EQ(HitAt({900, 1800}), "Picture");  // no rectangle: the whole canvas
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->offsetMin = {0, 0};
    rt->offsetMax = {100, 100};
    EXPECT_EQ(HitAt({900, 1800}), "");
    EXPECT_EQ(HitAt({50, 50}), "Picture");
}

}  // namespace
}  // namespace roomie::testing
