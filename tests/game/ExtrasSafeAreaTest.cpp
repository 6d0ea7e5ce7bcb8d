#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/ui/RectTransform.h"
#include "game/extras/SafeArea.h"

namespace roomie {
namespace {

constexpr float kExtrasSafeAreaFrame = 1.0f / 60;  // seconds

class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
    }
    // A panel with a SafeArea on a screen of the given size and safe area.
    RectTransform* Panel(int width, int height, Rect safe) {
        world->screen().width = width;
        world->screen().height = height;
        world->screen().safeArea = safe;
        SceneObject* o = SceneObject::Create("Panel");
        o->SetActive(false);
        auto* rect = o->AddComponent<RectTransform>();
        o->AddComponent<SafeArea>();
        o->SetActive(true);
        return rect;
    }
    static void ExpectAnchors(const RectTransform& r, Vector2 min, Vector2 max, const char* what) {
        EXPECT_NEAR(r.anchorMin.x, min.x, 1e-6f) << what;
        EXPECT_NEAR(r.anchorMin.y, min.y, 1e-6f) << what;
        EXPECT_NEAR(r.anchorMax.x, max.x, 1e-6f) << what;
        EXPECT_NEAR(r.anchorMax.y, max.y, 1e-6f) << what;
    }
    std::unique_ptr<World> world;
};

TEST_F(SafeAreaTest, AnchorsFollowTheSafeAreaFromCreation) {
    struct Case {
        const char* what;
        int width, height;
        Rect safe;
        Vector2 min, max;
    };
    const Case cases[] = {
        {"whole screen", 1080, 2340, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
        {"notch on top, bar below", 1080, 2340, {0, 60, 1080, 2180}, {0, 60.0f / 2340}, {1, 2240.0f / 2340}},
        {"landscape, notch on the left", 2340, 1080, {132, 0, 2208, 1080}, {132.0f / 2340, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Applied in the creation step, before any frame runs.
        ExpectAnchors(*Panel(c.width, c.height, c.safe), c.min, c.max, c.what);
    }
}

TEST_F(SafeAreaTest, ReappliesOnlyWhenTheSafeAreaChanges) {
    RectTransform* rect = Panel(1080, 2340, {0, 0, 1080, 2340});
    // Someone else moves the anchors: an unchanged safe area leaves them alone.
    rect->anchorMin = {0.25f, 0.25f};
    world->Frame(kExtrasSafeAreaFrame);
    ExpectAnchors(*rect, {0.25f, 0.25f}, {1, 1}, "unchanged");
    // A rotation brings a new safe area: the panel follows in the next frame.
    world->screen().width = 2340;
    world->screen().height = 1080;
    world->screen().safeArea = {117, 0, 2106, 1080};
    world->Frame(kExtrasSafeAreaFrame);
    ExpectAnchors(*rect, {0.05f, 0}, {0.95f, 1}, "rotated");
}

}  // namespace
}  // namespace roomie
