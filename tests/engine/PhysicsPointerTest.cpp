/*
 * Plays pointer and touch paths frame by frame and checks which hooks each object hears, and in
 * which frame. A path names spots in the scene; each spot is projected through the camera to a
 * pixel, queued as input and followed by one world step, while probes on the targets write to a
 * shared log that becomes the string compared with the table. The same spots can be covered by
 * colliders or by UI rectangles. The UI choice has to be set before a new world is made, and the
 * scene built again after it, because the camera and targets belong to one world.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace roomie {
namespace {

std::vector<std::string> gLog;

// Logs each hook as "<object>.<hook>", the form the expected strings are written in. The UI
// rectangles carry the same names as the collider targets, so one expected string fits both.
class PointerProbe : public Behaviour {
protected:
    void OnPointerEnter() override { log("Enter"); }
    void OnPointerDown() override { log("Down"); }
    void OnPointerDrag() override { log("Drag"); }
    void OnPointerExit() override { log("Exit"); }
    void OnPointerUp() override { log("Up"); }
    void OnPointerUpAsButton() override { log("UpAsButton"); }

private:
    void log(const char* what) { gLog.push_back(object().name() + "." + what); }
};

// One frame of a pointer path: what the finger or mouse does, and where.
struct Move {
    // Drag and Hover queue the same move event; only an earlier Press makes the difference. Hold
    // queues nothing, and Tap puts a down and an up into one frame.
    enum Kind { Press, Drag, Release, Hover, Hold, Tap, TouchBegin, TouchMove, TouchEnd };
    Kind kind;
    const char* where;  // a spot named in the scene below
};

// A frame without hooks still gets its place in expected, so " | " means two silent frames and " |
// A.Enter | " a hook in the second of three.
struct PathCase {
    const char* what;
    std::vector<Move> path;
    const char* expected;  // the hooks of each frame, frames separated by " | "
    bool captured = false;
};

class PhysicsPointerTest : public testing::WorldTest {
protected:
    EngineSystemsConfig Systems() const override {
        return withUi ? EngineSystemsConfig().WithPhysics().WithUi() : EngineSystemsConfig().WithPhysics();
    }
    // This first world has no UI, as withUi starts false. The table tests replace it for each
    // case; the blocker test runs on it directly.
    void SetUp() override {
        WorldTest::SetUp();
        Build();
    }
    // T, Off and Gone differ from A and B in one property each, and their spots stay listed so a
    // path can aim at them. "empty" has no object behind it, and A2 is a second point on A.
    void Build() {
        SceneObject* cam = SceneObject::Create("camera");
        cam->tag("MainCamera");
        cam->transform().position({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        Target("A", {0, 0, 0});
        Target("B", {0, 2, 0});
        Target("T", {0, -2, 0})->GetComponent<BoxCollider>()->isTrigger = true;
        Target("Off", {2, 0, 0})->GetComponent<BoxCollider>()->enabled(false);
        Target("Gone", {-2, 0, 0})->SetActive(false);
        spots = {{"A", {0, 0, 0}}, {"A2", {0.3f, 0.3f, 0}}, {"B", {0, 2, 0}}, {"T", {0, -2, 0}},
                 {"Off", {2, 0, 0}}, {"Gone", {-2, 0, 0}}, {"empty", {3, 3, 0}}};
    }
    // The same spots as UI: rectangles on a canvas at the screen points where the camera sees A and
    // B, so a path of the table runs unchanged over either surface.
    void BuildUi() {
        canvas = SceneObject::Create("Canvas");
        // With the reference equal to the screen the canvas scale is 1, so pixels can be used
        // directly as offsets.
        canvas->AddComponent<Canvas>()->referenceResolution = {static_cast<float>(world->screen().width),
                                                               static_cast<float>(world->screen().height)};
        const Vector2 a = Pixel("A"), a2 = Pixel("A2");
        // A2 lies at most two thirds of the way from A's centre to its edge. In world units half
        // is 0.45, so A and B, 2 apart, don't overlap.
        const float half = 1.5f * std::max(std::abs(a2.x - a.x), std::abs(a2.y - a.y));  // A2 falls inside A
        for (const char* name : {"A", "B"}) {
            SceneObject* o = SceneObject::Create(name, canvas);
            auto* rect = o->AddComponent<RectTransform>();
            // Anchored to the canvas's lower left corner, where screen pixels also start.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
            rect->offsetMin = Pixel(name) - Vector2(half, half);
            rect->offsetMax = Pixel(name) + Vector2(half, half);
            o->AddComponent<Image>();
            o->AddComponent<PointerProbe>();
        }
        // Colliders left on could log the same names as the rectangles. Find() must give the
        // collider target here, since the rectangle of that name has no BoxCollider.
        for (const char* name : {"A", "B"}) world->Find(name)->GetComponent<BoxCollider>()->enabled(false);
    }
    SceneObject* Target(const std::string& name, Vector3 pos) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().position(pos);
        o->AddComponent<BoxCollider>();
        o->AddComponent<PointerProbe>();
        return o;
    }
    // An unknown spot name makes at() throw, so a typo in a table can't pass as a miss.
    Vector2 Pixel(const char* spot) const {
        const Vector3 p = camera->WorldToScreenPoint(spots.at(spot));
        return {p.x, p.y};
    }
    // Only queues; the hooks come with the next Step().
    void Queue(InputEvent::Kind kind, Vector2 at, TouchPhase phase = TouchPhase::Began) {
        InputEvent e;
        e.kind = kind;
        e.position = at;
        e.phase = phase;
        world->GetSystem<InputSystem>()->Queue(e);
    }
    void Apply(const Move& m) {
        const Vector2 at = Pixel(m.where);
        switch (m.kind) {
            case Move::Press: Queue(InputEvent::Kind::PointerDown, at); break;
            case Move::Drag:
            case Move::Hover: Queue(InputEvent::Kind::PointerMove, at); break;
            case Move::Release: Queue(InputEvent::Kind::PointerUp, at); break;
            // No input, yet the frame still runs: a held press must give Drag without any
            // movement.
            case Move::Hold: break;
            case Move::Tap:
                Queue(InputEvent::Kind::PointerDown, at);
                Queue(InputEvent::Kind::PointerUp, at);
                break;
            case Move::TouchBegin: Queue(InputEvent::Kind::Touch, at, TouchPhase::Began); break;
            case Move::TouchMove: Queue(InputEvent::Kind::Touch, at, TouchPhase::Moved); break;
            case Move::TouchEnd: Queue(InputEvent::Kind::Touch, at, TouchPhase::Ended); break;
        }
    }
    std::string Run(const PathCase& c) {
        world->GetSystem<InputSystem>()->pointerCaptured(c.captured);
        std::string out;
        for (std::size_t i = 0; i < c.path.size(); ++i) {
            // Cleared before the input is applied, so each frame's text holds just its own hooks.
            // The separator is added even when a frame is silent, which keeps the frames
            // countable.
            gLog.clear();
            Apply(c.path[i]);
            Step();
            std::string frame;
            for (const std::string& e : gLog) frame += (frame.empty() ? "" : " ") + e;
            out += (i ? " | " : "") + frame;
        }
        return out;
    }

    bool withUi = false;
    Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
    std::map<std::string, Vector3> spots;
};

// Colliders and the UI speak one vocabulary: each path gives the same hooks in the same frames on
// either surface (down; drag every held frame; up, then up-as-button over the pressed target).
TEST_F(PhysicsPointerTest, PointerPathsGiveTheSameHooksOnCollidersAndOnTheUi) {
    using M = Move;
    // The pressed target keeps Drag and Up wherever the pointer goes, while Enter and Exit follow
    // the pointer. UpAsButton needs the release over the pressed target, so leaving and coming
    // back still earns it, and a press begun on nothing gives A no Down, Drag or Up.
    const PathCase cases[] = {
        {"tap", {{M::Press, "A"}, {M::Release, "A"}}, "A.Enter A.Down | A.Up A.UpAsButton"},
        {"press, drag about on it, release",
         {{M::Press, "A"}, {M::Drag, "A2"}, {M::Hold, "A2"}, {M::Release, "A2"}},
         "A.Enter A.Down | A.Drag | A.Drag | A.Up A.UpAsButton"},
        {"drag off and release outside",
         {{M::Press, "A"}, {M::Drag, "empty"}, {M::Release, "empty"}},
         "A.Enter A.Down | A.Exit A.Drag | A.Up"},
        {"drag onto another target and release there",
         {{M::Press, "A"}, {M::Drag, "B"}, {M::Release, "B"}},
         "A.Enter A.Down | A.Exit B.Enter A.Drag | A.Up"},
        {"drag off and back on",
         {{M::Press, "A"}, {M::Drag, "empty"}, {M::Drag, "A"}, {M::Release, "A"}},
         "A.Enter A.Down | A.Exit A.Drag | A.Enter A.Drag | A.Up A.UpAsButton"},
        {"press outside, slide on, release",
         {{M::Press, "empty"}, {M::Drag, "A"}, {M::Release, "A"}}, " | A.Enter | "},
        {"hover without pressing", {{M::Hover, "A"}, {M::Hover, "empty"}}, "A.Enter | A.Exit"},
        {"press and release in one frame", {{M::Tap, "A"}}, "A.Enter A.Down A.Up A.UpAsButton"},
        {"a finger, as on the phone",
         {{M::TouchBegin, "A"}, {M::TouchMove, "A2"}, {M::TouchEnd, "A2"}},
         "A.Enter A.Down | A.Drag | A.Up A.UpAsButton"},
    };
    for (const bool ui : {false, true}) {
        for (const PathCase& c : cases) {
            SCOPED_TRACE(std::string(ui ? "UI: " : "colliders: ") + c.what);
            // Systems() reads this, so it is set before the world is made. BuildUi() comes after
            // Build() because it needs the camera and spots.
            withUi = ui;
            NewWorld();
            Build();
            if (ui) BuildUi();
            EXPECT_EQ(Run(c), c.expected);
        }
    }
}

TEST_F(PhysicsPointerTest, WhatColliderPathsSkip) {
    using M = Move;
    const PathCase cases[] = {
        {"a trigger collider is hit too", {{M::Press, "T"}, {M::Release, "T"}}, "T.Enter T.Down | T.Up T.UpAsButton"},
        {"a disabled collider gets nothing", {{M::Press, "Off"}, {M::Release, "Off"}}, " | "},
        {"an inactive object gets nothing", {{M::Press, "Gone"}, {M::Release, "Gone"}}, " | "},
        {"a pointer over the user interface reaches no collider", {{M::Press, "A"}, {M::Release, "A"}}, " | ", true},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        Build();
        EXPECT_EQ(Run(c), c.expected);
    }
}

TEST_F(PhysicsPointerTest, HooksMayDisableTheColliderTheyAreCalledFor) {
    // A button that blocks itself on the down gets no drag or up afterwards.
    class Blocker : public Behaviour {
    protected:
        void OnPointerDown() override { GetComponent<BoxCollider>()->enabled(false); }
    };
    // Joins the probe already on A, so the Down is still logged. The two frames after it are
    // silent: not even an Exit is reported.
    world->Find("A")->AddComponent<Blocker>();
    const PathCase c{"", {{Move::Press, "A"}, {Move::Hold, "A"}, {Move::Release, "A"}}, "A.Enter A.Down |  | "};
    EXPECT_EQ(Run(c), c.expected);
}

}  // namespace
}  // namespace roomie
