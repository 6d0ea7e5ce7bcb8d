/*
 * Gives console tests a headless engine with a fixed seed and a small scene, and turns each
 * command into a parsed answer. The configuration names the types to register and the function
 * that builds a scene; loading the first scene runs that function, and the console is then made on
 * the finished engine. The probe behaviour carries fields, methods and input counters for the
 * commands to read, write and call.
 */
#pragma once
// An engine with a small scene built in code, driven through the console as a tester would.
//   Main Camera (tagged MainCamera, at z -10, looking along +Z)
//   Room / Chair (ConsoleProbe), Chair (ConsoleProbe), Hidden (inactive), Behind (at z -20)
#include <gtest/gtest.h>

#include <memory>

#include "engine/console/Console.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Engine.h"
#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace roomie::testing {

// Counts what it sees and drifts with touch 0, with a random jitter so the seed matters.
class ConsoleProbe : public Behaviour {
    ROOMIE_REFLECT(ConsoleProbe)
    int count = 0;
    float speed = 1.5f;
    std::vector<int> numbers{1, 2, 3};
    Ref<SceneObject> buddy;
    std::string label = "probe";
    int downs = 0;
    int touchFrames = 0;
    bool started = false;

    int Add(int a, int b) { return a + b; }
    void Bump() { ++count; }

protected:
    void Start() override { started = true; }
    // A press is counted before the early return. Random numbers are drawn just in frames with a
    // touch, so the number of touched frames affects the random state as well as the position.
    void Update() override {
        if (Input::GetMouseButtonDown(0)) ++downs;
        if (Input::touchCount() == 0) return;
        ++touchFrames;
        const Vector2 d = Input::GetTouch(0).deltaPosition;
        transform().localPosition(transform().localPosition() + Vector3(d.x, d.y, Random::Range(0.0f, 1.0f)) * 0.01f);
    }
};

// The tests reach fields and methods by the names registered here, so renaming one also changes
// the commands that use it.
inline void ConsoleProbe::Reflect(Reflector<ConsoleProbe>& r) {
    ROOMIE_FIELDS(r, count, speed, numbers, buddy, label, downs, touchFrames, started);
    r.method("Add", &ConsoleProbe::Add);
    r.method("Bump", &ConsoleProbe::Bump);
}

inline bool BuildConsoleScene(const std::string& name, SceneObject& staging, std::string& error) {
    // Unknown names are refused before anything is created, so a failed load leaves the staging
    // object empty.
    if (name != "TestScene" && name != "Second") {
        error = "scenes/" + name + ".json: no such scene";
        return false;
    }
    World& w = World::Current();
    SceneObject* cam = w.CreateObject("Main Camera", &staging);
    cam->tag("MainCamera");
    cam->transform().localPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // The different room name lets a test tell which of the two scenes is active.
    SceneObject* room = w.CreateObject(name == "Second" ? "SecondRoom" : "Room", &staging);
    auto* first = w.CreateObject("Chair", room)->AddComponent<ConsoleProbe>();
    SceneObject* other = w.CreateObject("Chair", room);
    other->AddComponent<ConsoleProbe>()->label = "other";
    // The reference runs from the first chair to the second, so tests can follow it from
    // @ConsoleProbe to @ConsoleProbe#1.
    first->buddy = other;
    w.CreateObject("Hidden", room)->SetActive(false);
    w.CreateObject("Behind", room)->transform().localPosition({0, 0, -20});
    return true;
}

inline EngineConfig ConsoleTestConfig() {
    EngineConfig c;
    c.headless = true;
    c.scene = "TestScene";
    c.seed = 11;
    c.registerTypes = [] {
        RegisterEngineTypes();
        TypeRegistry::Register<ConsoleProbe>();
    };
    c.sceneLoader = BuildConsoleScene;
    return c;
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { Start(ConsoleTestConfig()); }
    void Start(EngineConfig config) {
        // The console was built on the engine and must go first. The old engine then goes before a
        // new one is made, so two never exist at once.
        console.reset();
        engine.reset();
        engine = std::make_unique<Engine>(std::move(config));
        std::string error;
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
        console = std::make_unique<Console>(*engine);
    }
    Json Send(const std::string& line) { return Json::parse(console->Execute(line)); }
    // Without this overload a string literal would convert equally well to std::string and to
    // Json, and the call would be ambiguous.
    Json Send(const char* line) { return Send(std::string(line)); }
    Json Send(const Json& command) { return Send(command.dump()); }

    std::unique_ptr<Engine> engine;
    // Declared after the engine so that it is destroyed before it.
    std::unique_ptr<Console> console;
};

}  // namespace roomie::testing
