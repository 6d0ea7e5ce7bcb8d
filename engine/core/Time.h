#pragma once
// Frame time as the game sees it. Scaled values follow timeScale; during FixedUpdate and physics
// steps deltaTime is the fixed step.
namespace roomie {

struct TimeState {
    float deltaTime = 0;           // seconds, scaled
    float unscaledDeltaTime = 0;   // seconds
    double time = 0;               // seconds since start, scaled
    double unscaledTime = 0;       // seconds since start
    float fixedDeltaTime = 0.02f;  // seconds of scaled time per physics step
    float timeScale = 1;
    long long frameCount = 0;
    int targetFrameRate = -1;      // frames per second; -1: as fast as the platform shows frames
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void timeScale(float scale);
    static long long frameCount();
    static int targetFrameRate();
    static void targetFrameRate(int fps);
};

}  // namespace roomie
