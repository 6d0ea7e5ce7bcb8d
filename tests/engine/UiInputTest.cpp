// The UI's pointer handling in a headless world: taps on buttons, drags on sliders, what blocks
// what, and whether the pointer is kept from the colliders.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

class UiInputTest : public WorldTest {
protected:
    // Adds the UI systems to the world, which these tests need on top of the base set-up.
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithUi(); }
    void SetUp() override {
        WorldTest::SetUp();
        world->screen().width = 1080;
        world->screen().height = 2340;
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A rectangle given in canvas units from the lower-left corner of the screen.
    SceneObject* Box(const std::string& name, Rect r, SceneObject* parent = nullptr) {
        // Without a parent the box goes under the canvas. With one, r is measured from the
        // parent's lower-left corner, so a label at {0, 0, 300, 150} covers a button of that size
        // exactly.
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner, the offsets are plain corner
        // coordinates: {100, 100, 300, 150} spans (100, 100) to (400, 250).
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->offsetMin = {r.x, r.y};
        rt->offsetMax = {r.x + r.width, r.y + r.height};
        return o;
    }
    // Every button made here adds to the same clicks counter, so a test that makes several must
    // reset it between them.
    Button* MakeButton(Rect r) {
        SceneObject* o = Box("Button", r);
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    // Queues one event and steps the world once so that it is handled, which makes each touch cost
    // a frame and a Tap two.
    void Touch(TouchPhase phase, Vector2 at) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.phase = phase;
        e.position = at;
        input().Queue(e);
        Step();
    }
    void Tap(Vector2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }
    InputSystem& input() { return *world->GetSystem<InputSystem>(); }

    SceneObject* canvas = nullptr;
    int clicks = 0;
};

// Capture is settled by the press and the click by the release, so the two are checked on separate
// frames.
TEST_F(UiInputTest, ATapOnAButtonClicksAndKeepsThePointerFromTheWorld) {
    MakeButton({100, 100, 300, 150});
    Touch(TouchPhase::Began, {200, 150});
    EXPECT_TRUE(input().pointerCaptured());
    EXPECT_EQ(clicks, 0);
    Touch(TouchPhase::Ended, {200, 150});
    EXPECT_EQ(clicks, 1);
    Tap({900, 1500});  // beside it
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input().pointerCaptured());
}

// The press decides who owns the pointer until release. Dragging off the button cancels the click
// but must not hand the touch to the colliders halfway.
TEST_F(UiInputTest, APressThatLeavesTheButtonDoesNotClickButStaysCaptured) {
    MakeButton({100, 100, 300, 150});
    Touch(TouchPhase::Began, {200, 150});
    Touch(TouchPhase::Moved, {900, 1500});
    EXPECT_TRUE(input().pointerCaptured());
    Touch(TouchPhase::Ended, {900, 1500});
    EXPECT_EQ(clicks, 0);
}

// Each row builds a fresh button with a label over its whole area, taps the same point and
// compares the number of clicks. The rows differ in which graphic at that point may catch the tap.
TEST_F(UiInputTest, WhatCatchesTheTap) {
    struct Case {
        const char* name;
        bool interactable;
        bool coverOnTop;       // an image drawn over the button
        bool coverCatches;     // ... with raycastTarget
        bool labelCatches;     // a child label with raycastTarget: its taps belong to the button
        bool buttonActive;
        int clicks;
    };
    const Case cases[] = {
        {"plain button", true, false, false, false, true, 1},
        {"not interactable", false, false, false, false, true, 0},
        {"covered by a panel", true, true, true, false, true, 0},
        {"covered by a picture that lets taps through", true, true, false, false, true, 1},
        {"tapped on its label", true, false, false, true, true, 1},
        {"inactive", true, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        Button* b = MakeButton({100, 100, 300, 150});
        b->interactable = c.interactable;
        SceneObject* label = Box("Label", {0, 0, 300, 150}, &b->object());
        label->AddComponent<Text>()->raycastTarget = c.labelCatches;
        SceneObject* cover = nullptr;
        if (c.coverOnTop) {
            // Made after the button under the same canvas, so it is drawn on top, and large enough
            // to include the tap at (200, 150).
            cover = Box("Cover", {0, 0, 1080, 1000});
            cover->AddComponent<Image>()->raycastTarget = c.coverCatches;
        }
        b->object().SetActive(c.buttonActive);
        Tap({200, 150});
        EXPECT_EQ(clicks, c.clicks);
        // Destroyed at once, not at the end of a frame, so nothing from this row can catch the
        // next row's tap. The label goes with its button, but the cover is a child of the canvas
        // and needs its own call.
        World::DestroyImmediate(&b->object());
        if (cover) World::DestroyImmediate(cover);
    }
}

TEST_F(UiInputTest, DraggingASliderSetsItsValueAndTellsTheListeners) {
    SceneObject* o = Box("Slider", {100, 500, 800, 60});
    o->AddComponent<Image>();
    Slider* s = o->AddComponent<Slider>();
    SceneObject* fill = Box("Fill", {0, 0, 0, 0}, o);
    s->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> heard;
    s->onValueChanged.AddListener([&] { heard.push_back(s->value); });
    // The slider spans x from 100 to 900, so x = 700 is three quarters along. The press alone sets
    // the value, with no move needed.
    Touch(TouchPhase::Began, {100 + 0.75f * 800, 530});
    EXPECT_NEAR(s->value, 0.75f, 1e-4f);
    EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax.x, s->value);
    Touch(TouchPhase::Moved, {2000, 1500});  // far past the end and off the slider: still its drag
    EXPECT_EQ(s->value, 1);
    Touch(TouchPhase::Ended, {2000, 1500});
    // Exactly two entries: the release at the same spot changes nothing, so listeners are not told
    // again.
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 1}));

    s->wholeNumbers = true;
    s->maxValue = 10;
    s->value = 3.4f;  // a write to the field, as the console or data would
    // A direct write to the field skips the drag handling, so the step has to notice it, round 3.4
    // to 3 and tell the listeners the rounded value.
    Step();
    EXPECT_EQ(s->value, 3);
    EXPECT_EQ(heard.back(), 3);
}

TEST_F(UiInputTest, ScreenPointOfNamesTheCentreOfUiRectanglesOnly) {
    SceneObject* box = Box("Box", {100, 200, 300, 100});
    auto p = UISystem::ScreenPointOf(*box);
    ASSERT_TRUE(p.has_value());
    // The centre is the corner plus half the size: 100 + 150 and 200 + 50.
    EXPECT_EQ(*p, Vector2(250, 250));
    SceneObject* loose = SceneObject::Create("Loose");
    // An object without a RectTransform gives an empty optional, so callers must check before
    // reading the point.
    EXPECT_FALSE(UISystem::ScreenPointOf(*loose).has_value());
}

}  // namespace
}  // namespace roomie::testing
