#pragma once
// A headless game world for tests of windows and shops: every type registered, stored preferences in
// memory, the engine's systems with a silent audio backend, and the sound service. Plus the two
// builders such tests keep needing: a closed window with its "Panel", and a text label.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"

namespace roomie::testing {

// A closed window of type T on a new object with a child "Panel" at scale 1.
template <class T>
T* MakeClosedWindow(const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    SceneObject::Create("Panel", o);
    T* w = o->AddComponent<T>();
    o->SetActive(false);
    return w;
}

inline Text* MakeLabel(SceneObject* parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<Text>();
}

class ServiceWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        Prefs::Install(&store);
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
        sound = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        Log::Drain();
    }
    void TearDown() override {
        world.reset();
        Prefs::Install(nullptr);
    }
    template <class T>
    T* MakeWindow(const std::string& name) {
        return MakeClosedWindow<T>(name);
    }
    Text* Label(SceneObject* parent, const std::string& name) { return MakeLabel(parent, name); }

    PrefsStore store;
    std::unique_ptr<World> world;
    SoundManager* sound = nullptr;
};

}  // namespace roomie::testing
