#pragma once
// The player's multisampling setting: off, 2x or 4x, stored with the preferences under
// "msaaSamples". Until it is stored, the window picks it from the first frame it can time (the
// second: the first uploads every texture and mesh) and stores the pick; console-driven runs
// measure nothing and keep 4x, so their screenshots do not depend on the machine's speed. A value
// stored later (a settings screen, the console's `prefs`) applies from the next frame.
namespace roomie {

class GlesBackend;

class MsaaSetting {
public:
    static constexpr const char* kKey = "msaaSamples";
    static constexpr int kDefault = 4;
    static constexpr float kFrameBudget = 1.0f / 60;  // seconds

    MsaaSetting(GlesBackend& backend, bool measure);
    // After each presented frame.
    void AfterFrame();

    static bool Valid(int samples) { return samples == 0 || samples == 2 || samples == 4; }
    // What a frame drawn in `seconds` with 4x suggests: 4x when it takes at most half the budget,
    // 2x within the budget, off beyond it.
    static int ChooseFor(float seconds);

private:
    GlesBackend& backend_;
    bool measure_;
    int frames_ = 0;
};

}  // namespace roomie
