#pragma once
// A headless engine running a small room built from the shipped prefabs: the main camera, the sound
// service, a floor and a back wall with colliders, the character and the props. Frames advance at
// 60 per second; input goes in as the console would send it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneRefResolver.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorldRefResolver.h"
#include "engine/platform/ConsoleHooks.h"
#include "engine/platform/Engine.h"

namespace roomie::testing {

constexpr float kFrame = 1.0f / 60.0f;  // seconds per test frame
constexpr float kScreenWidth = 1080;     // pixels
constexpr float kScreenHeight = 2000;    // pixels: a swipe of 10 pixels is one unit of swipe amount

inline const char* kCharacterRoom = R"({
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, -6], "rotation": [8, 0, 0],
     "behaviours": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.1, "farClipPlane": 100}]},
    {"name": "SoundManager", "behaviours": [{"type": "SoundManager"}]},
    {"name": "Floor", "position": [0, -0.5, 0], "scale": [8, 1, 8], "behaviours": [{"type": "BoxCollider"}]},
    {"name": "Back Wall", "position": [0, 2, 3], "scale": [8, 5, 0.2], "behaviours": [{"type": "BoxCollider"}]},
    {"prefab": "prefabs/character/Character"%s},
    {"prefab": "prefabs/props/Props"},
    {"name": "Prop Dragger", "behaviours": [{"type": "DragRigidbody", "targetCamera": "Main Camera:Camera", "maxVelocity": 8}]}
  ]
})";

class CharacterScene : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("roomie-character-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(dir_);
        const std::string file = (dir_ / "CharacterRoom.json").string();
        std::ofstream(file) << sceneText();

        EngineConfig config;
        config.headless = true;
        config.seed = 7;
        config.scene = "CharacterRoom";
        config.screen = Vector2(kScreenWidth, kScreenHeight);
        config.registerTypes = &RegisterAllTypes;
        config.sceneLoader = [file](const std::string&, SceneObject& staging, std::string& error) {
            return SceneLoader::LoadFile(file, staging, error);
        };
        engine = std::make_unique<Engine>(config);
        std::string error;
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dir_);
    }
    // The room's scene file. `characterOverrides` goes into the character's prefab copy, e.g.
    // R"("overrides": {":CharacterAnimation": {"randomAnimationsEnabled": false}})".
    virtual std::string characterOverrides() const { return ""; }
    // The whole scene file; rooms with more in them replace it.
    virtual std::string sceneText() const {
        std::string text = kCharacterRoom;
        const std::string extra = characterOverrides();
        text.replace(text.find("%s"), 2, extra.empty() ? "" : ", " + extra);
        return text;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(kFrame);
    }
    // Steps until at least `seconds` more of game time have passed.
    void Seconds(double seconds) {
        const double end = engine->world().time().time + seconds - 1e-6;
        while (engine->world().time().time < end) engine->Step(kFrame);
    }
    double Now() const { return engine->world().time().time; }

    // An object by its path of names from its root ("Character/Body/Torso").
    SceneObject* Find(const std::string& path) const {
        const auto slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        World& w = engine->world();
        for (int i = 0; i < w.rootCount(); ++i) {
            SceneObject* root = w.root(i);
            if (root->name() != rootName) continue;
            if (slash == std::string::npos) return root;
            std::string why;
            return SceneRefResolver::Walk(*root, path.substr(slash + 1), rootName, why);
        }
        return nullptr;
    }
    template <class T>
    T* Get(const std::string& path) const {
        SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    void Touch(TouchPhase phase, Vector2 at, int id = 0) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.id = id;
        e.phase = phase;
        e.position = at;
        engine->input().Queue(e);
    }
    // A finger from `from` to `to` over `frames` moved frames, then lifted (or cancelled) in the next.
    void Swipe(Vector2 from, Vector2 to, int frames = 6, TouchPhase last = TouchPhase::Ended) {
        Touch(TouchPhase::Began, from);
        Frames();
        for (int i = 1; i <= frames; ++i) {
            Touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames));
            Frames();
        }
        Touch(last, to);
        Frames();
    }
    // Sounds started since the last call: [{clip, volume, pitch, source}].
    Json Sounds() const {
        const auto& drain = ConsoleHooks::Get().drainSounds;
        return drain ? drain() : Json::array();
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const Json& s : Sounds())
            if (s.value("clip", "") == clip) ++n;
        return n;
    }

    // Sets a field by its reflected name, private ones included, as scene data or the console would.
    static void SetField(Behaviour& b, const std::string& field, const Json& value) {
        const FieldInfo* f = b.typeInfo()->FindField(field);
        ASSERT_NE(f, nullptr) << field;
        f->set(static_cast<void*>(&b), value, WorldRefResolver());
    }
    static Json GetField(const Behaviour& b, const std::string& field) {
        const FieldInfo* f = b.typeInfo()->FindField(field);
        return f ? f->get(static_cast<const void*>(&b)) : Json();
    }

    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path dir_;
};

}  // namespace roomie::testing
