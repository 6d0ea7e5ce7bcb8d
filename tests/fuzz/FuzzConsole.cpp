// Console lines against a headless engine with a small scene: each input is a few lines, each
// answered by Console::Execute, which must answer one JSON object and never throw or crash.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/console/Console.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Engine.h"
#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace roomie::fuzz {

// Fields of every kind the console reads and writes, and methods to call.
class FuzzProbe : public Behaviour {
    ROOMIE_REFLECT(FuzzProbe)
    int count = 0;
    float speed = 1.5f;
    bool flag = false;
    std::vector<int> numbers{1, 2, 3};
    Ref<SceneObject> buddy;
    std::string label = "probe";
    Vector3 offset{0, 1, 0};

    int Add(int a, int b) { return a + b; }
    void Bump() { ++count; }
    void Rename(std::string s) { label = std::move(s); }
};

void FuzzProbe::Reflect(Reflector<FuzzProbe>& r) {
    ROOMIE_FIELDS(r, count, speed, flag, numbers, buddy, label, offset);
    r.method("Add", &FuzzProbe::Add);
    r.method("Bump", &FuzzProbe::Bump);
    r.method("Rename", &FuzzProbe::Rename);
}

bool BuildScene(const std::string& name, SceneObject& staging, std::string& error) {
    if (name != "Small" && name != "Other") {
        error = "scenes/" + name + ".json: no such scene";
        return false;
    }
    World& w = World::Current();
    SceneObject* cam = w.CreateObject("Main Camera", &staging);
    cam->tag("MainCamera");
    cam->transform().localPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    SceneObject* room = w.CreateObject(name == "Other" ? "OtherRoom" : "Room", &staging);
    auto* first = w.CreateObject("Chair", room)->AddComponent<FuzzProbe>();
    SceneObject* second = w.CreateObject("Chair", room);
    second->AddComponent<FuzzProbe>()->label = "other";
    first->buddy = second;
    w.CreateObject("Hidden", room)->SetActive(false);
    return true;
}

}  // namespace roomie::fuzz

using namespace roomie;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh engine each time, so a crash reproduces from its input alone.
    EngineConfig config;
    config.headless = true;
    config.scene = "Small";
    config.seed = 3;
    config.ads = "off";
    config.noMic = true;
    config.registerTypes = [] {
        RegisterEngineTypes();
        TypeRegistry::Register<fuzz::FuzzProbe>();
    };
    config.sceneLoader = fuzz::BuildScene;
    Engine engine(std::move(config));
    std::string error;
    if (!engine.LoadFirstScene(error)) std::abort();
    Console console(engine);

    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int n = 0; n < 32 && std::getline(in, line) && !console.finished(); ++n) {
        const std::string answer = console.Execute(line);
        const Json j = Json::parse(answer, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("ok") || !j["ok"].is_boolean()) std::abort();
        Log::Drain();
    }
    return 0;
}
