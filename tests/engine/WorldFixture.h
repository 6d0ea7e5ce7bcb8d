#pragma once
// A headless world that steps frames at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace roomie::testing {

constexpr float kFrame = 1.0f / 60.0f;  // seconds per test frame

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<World>(); }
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
