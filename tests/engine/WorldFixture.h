#pragma once
// A headless world that steps frames at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"

namespace roomie::testing {

constexpr float kFrame = 1.0f / 60.0f;  // seconds per test frame

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { NewWorld(); }
    // The systems a test's world runs besides input, flow, tweens and animation.
    virtual EngineSystemsConfig Systems() const { return {}; }
    void NewWorld() {
        world.reset();
        world = std::make_unique<World>();
        AddEngineSystems(*world, Systems());
    }
    void TearDown() override { world.reset(); }
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) world->Frame(dt);
    }
    // Steps until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float dt = kFrame) {
        const double end = world->time().unscaledTime + seconds - 1e-6;
        while (world->time().unscaledTime < end) world->Frame(dt);
    }
    std::unique_ptr<World> world;
};

}  // namespace roomie::testing
