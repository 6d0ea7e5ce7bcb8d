/*
 * Lets animation tests write clips and controllers as JSON and read them back through the asset
 * loaders. SetUp registers the loaders and component types, makes the folder the only asset root
 * and empties the log. A test then writes its files, loads them, builds the rig if it needs one
 * and counts the warnings that followed. TearDown puts the former roots back before it deletes the
 * folder.
 */
#pragma once
// A world with the animation parts registered, an asset folder of its own in a temporary
// directory (files written by the test), and a small rig: Character/Body/ArmL, Character/Head.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie::testing {

class AnimTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AnimationClip::RegisterLoader();
        AnimatorController::RegisterLoader();
        TypeRegistry::Register<Animator>();
        TypeRegistry::Register<LegacyAnimation>();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep test processes running side by side out of
        // each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("roomie-anim-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(dir_);
        oldRoots_ = Assets::Roots();
        Assets::SetRoots({dir_});
        // Lines logged earlier would otherwise be counted by Warnings.
        Log::Drain();
    }
    void TearDown() override {
        Assets::SetRoots(oldRoots_);
        std::filesystem::remove_all(dir_);
        WorldTest::TearDown();
    }

    void Write(const std::string& path, const std::string& text) {
        const auto file = dir_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A clip holding Body at x (and ArmL turned about z by armZ degrees, when given).
    void ConstClip(const std::string& path, float x, float length = 1, bool loop = true, float armZ = -1) {
        // A single key at time 0 holds its value for the whole clip. A negative armZ means no ArmL
        // track, so 0 still writes one.
        std::string tracks = R"({"path": "Body", "position": [[0, [)" + std::to_string(x) + R"(, 0, 0]]]})";
        if (armZ >= 0) tracks += R"(, {"path": "Body/ArmL", "rotation": [[0, [0, 0, )" + std::to_string(armZ) + "]]]}";
        Write(path + ".json", R"({"length": )" + std::to_string(length) + R"(, "loop": )" +
                                  (loop ? "true" : "false") + R"(, "tracks": [)" + tracks + "]}");
    }
    // Returns null after reporting the loader's error, so callers that go on to use the result
    // should assert it first.
    std::shared_ptr<AnimatorController> Controller(const std::string& path) {
        std::string error;
        auto c = Assets::Load<AnimatorController>(path, error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Draining empties the log, so a second call sees only newer lines, whatever text the first
    // one looked for. An empty string matches every warning.
    int Warnings(const std::string& containing) {
        int n = 0;
        for (const LogLine& l : Log::Drain())
            n += l.level == LogLevel::Warning && l.text.find(containing) != std::string::npos;
        return n;
    }

    SceneObject* MakeRig() {
        character = SceneObject::Create("Character");
        body = SceneObject::Create("Body", character);
        arm = SceneObject::Create("ArmL", body);
        head = SceneObject::Create("Head", character);
        return character;
    }
    float BodyX() const { return body->transform().localPosition().x; }

    // These stay null until MakeRig has run, which SetUp leaves to the test.
    SceneObject* character = nullptr;
    SceneObject* body = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* head = nullptr;

private:
    std::filesystem::path dir_;
    std::vector<std::filesystem::path> oldRoots_;
};

}  // namespace roomie::testing
